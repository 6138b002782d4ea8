// The galaxy view that the game program draws, and the user interface that it starts on the view in a window.

#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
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

} // namespace
} // namespace Velk
