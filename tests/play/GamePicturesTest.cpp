// The galaxy view that the game program draws, and the user interface that it starts on the view in a window.

#include "engine/media/input/InputState.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"
#include "play/GamePictures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameStarts.h"
#include "tests/support/HeadlessDevices.h"

#include <filesystem>

namespace Velk
{
namespace
{

class GamePicturesTest : public EngineTest
{
protected:
    GamePicturesTest()
    {
        CopyData("data");
        devices.StartGraphics();
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
    }

    /// Whether the interface runs once the program's view has started, and whether it still runs once the pictures
    /// have ended.
    std::pair<bool, bool> IsInterfaceStarted(const GameProgramOptions& options)
    {
        Game game;
        bool isStartedWithTheView = false;
        {
            GamePictures pictures(options, game);
            EXPECT_TRUE(game.Initialize());
            pictures.StartView();
            isStartedWithTheView = UserInterface::Get().IsStarted();
            game.Shutdown();
        }
        return {isStartedWithTheView, UserInterface::Get().IsStarted()};
    }

    HeadlessDevices devices;
};

TEST_F(GamePicturesTest, AWindowHasTheUserInterfaceOverItsViewAndHeadlessPicturesHaveNone)
{
    GameProgramOptions windowed;
    windowed.isWindowed = true;
    EXPECT_EQ(IsInterfaceStarted(windowed), std::pair(true, false));

    GameProgramOptions headless;
    headless.screenshots.push_back({.tick = 10, .file = "shot.bmp"});
    EXPECT_EQ(IsInterfaceStarted(headless), std::pair(false, false));
}

// Weapons and explosions start their effects only in frames drawn near them, so the frames before a picture are drawn
// from where it looks.
TEST_F(GamePicturesTest, AHeadlessPictureIsPrecededByFramesDrawnFromWhereItLooks)
{
    constexpr int pictureTick = 400;
    constexpr int leadTicks = 300;
    GameProgramOptions options;
    options.screenshots.push_back({.tick = pictureTick, .file = (GetUserFolder() / "Home.bmp").string()});
    options.focusSlot = 0;
    Game game;
    {
        GamePictures pictures(options, game);
        ASSERT_TRUE(game.Initialize());
        pictures.StartView();
        ASSERT_TRUE(game.StartGame(MakeComputersOnCrossingStart(3)));
        Entity* home = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer()->GetHomePlanet();

        const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
        int framesBeforeTheLead = -1;
        int framesBeforeThePicture = -1;
        while (GameClock::Get().GetTick() < pictureTick)
        {
            const int tick = GameClock::Get().GetTick();
            if (tick == pictureTick - leadTicks - 1)
                framesBeforeTheLead = camera.GetFrame();
            if (tick == pictureTick - 1)
            {
                framesBeforeThePicture = camera.GetFrame();
                EXPECT_EQ(camera.GetController().GetZoomFocus().zoomTarget, home);
            }
            game.Update();
            pictures.TakeDuePictures();
        }
        EXPECT_EQ(framesBeforeTheLead, 0);
        EXPECT_EQ(framesBeforeThePicture, leadTicks);
        EXPECT_FALSE(pictures.HasFailed());
        EXPECT_TRUE(std::filesystem::exists(GetUserFolder() / "Home.bmp"));
        game.EndGame(false);
    }
    game.Shutdown();
}

// The camera looks at a slot's home planet by what it is, from the distance asked for, however the game numbers it.
TEST_F(GamePicturesTest, APictureOfASlotsHomeLooksAtThatHomeFromItsDistance)
{
    constexpr int pictureTick = 20;
    constexpr int distance = 16000;
    GameProgramOptions options;
    options.screenshots.push_back({.tick = pictureTick, .file = (GetUserFolder() / "Home.bmp").string()});
    options.focusSlot = 1;
    options.focusOn = FocusTarget{.kind = FocusKind::Home};
    options.focusDistance = distance;
    Game game;
    {
        GamePictures pictures(options, game);
        ASSERT_TRUE(game.Initialize());
        pictures.StartView();
        ASSERT_TRUE(game.StartGame(MakeComputersOnCrossingStart(3)));
        Entity* home = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(1)->GetIPlayer()->GetHomePlanet();
        while (GameClock::Get().GetTick() <= pictureTick)
        {
            game.Update();
            pictures.TakeDuePictures();
        }
        EXPECT_FALSE(pictures.HasFailed());
        EXPECT_TRUE(std::filesystem::exists(GetUserFolder() / "Home.bmp"));
        const CameraController& controller = CameraSystem::Get().GetController();
        EXPECT_EQ(controller.GetZoomFocus().zoomTarget, home);
        EXPECT_FLOAT_EQ(controller.GetDistanceToTarget(), float(distance));
        game.EndGame(false);
    }
    game.Shutdown();
}

// A new game in a window, as the game program starts one: a human in slot 0 against a computer on a random map. The
// camera opens on the home's first module, the frigate factory in the home's gravity well, and the pictures planned
// for the window show it where the player has it.
TEST_F(GamePicturesTest, AWindowOpensOnTheHomesFirstModuleAndItsPicturesLeaveTheCameraThere)
{
    constexpr int pictureTick = 10;
    GameProgramOptions options;
    options.isWindowed = true;
    options.screenshots.push_back({.tick = pictureTick, .file = (GetUserFolder() / "Window.bmp").string()});
    Game game;
    {
        GamePictures pictures(options, game);
        ASSERT_TRUE(game.Initialize());
        pictures.StartView();
        GameStart start = MakeComputersOnCrossingStart(3);
        start.galaxySetup.scenarioFileName = u"Random-Small";
        start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
        start.playerSetup.slots[1].actualRace = EntityDefName(u"PlayerPsi");
        ASSERT_TRUE(game.StartGame(start));

        Entity* home = game.GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer()->GetHomePlanet();
        // No ship that builds modules starts there, so the camera looks at the first module.
        Entity* firstModule = home->GetIPlanet()->GetModules().GetAllModules().Front();
        const GalaxyPosition at = firstModule->GetISpatial()->GetBasis().position;
        // The pointer rests outside the window, where it scrolls nothing.
        InputState::Get().SetCursorInWindow(false);
        while (GameClock::Get().GetTick() <= pictureTick)
        {
            game.Update();
            pictures.TakeDuePictures();
        }
        EXPECT_FALSE(pictures.HasFailed());
        EXPECT_TRUE(std::filesystem::exists(GetUserFolder() / "Window.bmp"));

        const GalaxyCamera& camera = CameraSystem::Get().GetCameraInfo().GetCamera();
        const CameraController& controller = CameraSystem::Get().GetController();
        EXPECT_EQ(controller.GetZoomFocus().zoomTarget, nullptr);
        EXPECT_EQ(controller.GetZoomFocus().orbitBody, home);
        EXPECT_EQ(controller.GetTargetBasis().position, at);
        EXPECT_FLOAT_EQ(controller.GetDistanceToTarget(),
                        firstModule->GetIUserInterface()->GetMinZoomDistance() * 25.0f);
        const float fromHome =
            GalaxyPosition::GetVectorTo(home->GetISpatial()->GetBasis().position, camera.GetPosition()).GetLength();
        EXPECT_LT(fromHome, home->GetIOrbitBody()->GetDefinition().moveAreaRadius);
        Point onScreen;
        ASSERT_TRUE(camera.ProjectPositionToScreen(at, onScreen));
        EXPECT_EQ(onScreen, camera.GetScreenCenter());
        game.EndGame(false);
    }
    game.Shutdown();
}

} // namespace
} // namespace Velk
