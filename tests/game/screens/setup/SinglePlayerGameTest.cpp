#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/frontend/MovieScreen.h"
#include "game/screens/setup/SinglePlayerGameLobbyScreen.h"
#include "game/screens/setup/SinglePlayerSetupScreen.h"
#include "game/screens/stats/StatsScreen.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/view/camera/CameraController.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/DrawnFrontEnd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/KeptPictures.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;
using Item = PlayerSetupWindow::Item;

/// The game program's front end with its network session, worked by clicks alone on a display of 1280 by 1024: the
/// menus lie at (128, 128).
class SinglePlayerGameTest : public EngineTest
{
protected:
    SinglePlayerGameTest()
    {
        CopyData("data");
        Settings& settings = Settings::Get();
        settings.SetBool(SettingKey::ShowIntroMovies, false);
        settings.SetInt(SettingKey::CalculateCheckSumDetail, 3);
        settings.SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
        settings.SetString(SettingKey::PlayerName, u"Alice");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        HUDColor::Get().Load();
        game = std::make_unique<Game>(&frontEnd.GetGameFrontEnd(), &notices);
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, notices, &frontEnd.GetSessionScreens());
        NetworkSystem::InitPlayerProfile();
        frontEnd.SetNetwork(network.get());
        frontEnd.CreateScreens(*game);
        display.SetArea({0, 0, 1280, 1024});
        display.AddChild(frontEnd);
    }

    ~SinglePlayerGameTest() override
    {
        game->EndGame(false);
        display.RemoveChild(frontEnd);
        frontEnd.Close();
        frontEnd.DestroyScreens();
        network.reset();
        game->Shutdown();
    }

    /// A frame of the program: the game's update, which ticks a running game, and the front end's step and drawing.
    void RunFrame()
    {
        game->Update();
        frontEnd.Update();
        display.RenderTree({});
        WindowPainter::Get().Flush();
    }

    /// Frames, each a twentieth of a second later, until the fade to the screen is over.
    void WaitForScreen(FrontEndScreenId id)
    {
        for (int frame = 0; frame < 20; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }
        ASSERT_EQ(frontEnd.GetCurrentScreenId(), id);
    }

    void Click(Point point, CursorButton button = CursorButton::Primary)
    {
        display.DispatchInput(WindowInput::CursorDown(point, button));
        display.DispatchInput(WindowInput::CursorUp(point, button));
        RunFrame();
    }

    void Click(const Window& window, CursorButton button = CursorButton::Primary)
    {
        ASSERT_TRUE(window.IsVisibleInTree() && window.IsEnabledInTree()) << ToUtf8(window.GetName());
        Click(window.GetArea().GetCenter(), button);
    }

    /// From the first logo to the main menu, the logos passing by their time.
    void ReachTheMainMenu()
    {
        frontEnd.OpenScreen(PublisherLogo);
        RunFrame();
        for (int screen = 0; screen < 3; ++screen)
        {
            AdvanceTime(MovieScreen::logoSeconds + 0.01);
            RunFrame();
            AdvanceTime(1.0);
            RunFrame();
        }
        WaitForScreen(MainMenu);
    }

    SinglePlayerSetupScreen& GetSetupScreen() const
    {
        return static_cast<SinglePlayerSetupScreen&>(*frontEnd.GetScreen(SinglePlayerSetup));
    }

    SinglePlayerGameLobbyScreen& GetLobby() const
    {
        return static_cast<SinglePlayerGameLobbyScreen&>(*frontEnd.GetScreen(SinglePlayerGameLobby));
    }

    const PlayerSetup& GetLobbySetup() const { return network->GetSessionSetup().playerSetup; }

    /// The slots that a computer holds, in slot order.
    std::vector<int> FindComputers() const
    {
        std::vector<int> computers;
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            if (GetLobbySetup().slots[index].status == PlayerSetupSlotStatus::AI)
                computers.push_back(index);
        }
        return computers;
    }

    /// From the main menu: a new game on the smallest random map, among the medium ones, `frontEndFrames` frames on the
    /// setup screen, then the lobby, where one computer leaves, the other joins the user's team, and every player takes
    /// the first race. Then the game plays `ticks` ticks, whose checksums it gives, and is left for the statistics and
    /// the menu.
    std::vector<std::uint32_t> PlayThroughTheScreens(int frontEndFrames, int ticks)
    {
        std::vector<std::uint32_t> sums;
        // The main menu's buttons stand 64 pixels apart under the title; the single player's is first.
        Click(Point{640, 128 + 272 + 22});
        WaitForScreen(SinglePlayerSetup);
        SinglePlayerSetupScreen& setup = GetSetupScreen();
        Click(setup.GetTabWindow().GetTabButton(1));
        SinglePlayerNewGameContentWindow& page = setup.GetNewGamePage();
        // Four players are a medium map's; the window keeps its location from the last visit.
        GalaxySetupWindow& galaxy = page.GetGalaxySetupWindow();
        while (galaxy.GetLocation() != GalaxyScenarioFileLocation::BuiltInMedium)
            Click(galaxy.GetLocationButton());
        ScreenTextList& maps = galaxy.GetScenarioList();
        const int random = FindRow(maps, u"Random-Small");
        EXPECT_GE(random, 0);
        Click(maps.FindRowArea(random).value().GetCenter());
        for (int frame = 0; frame < frontEndFrames; ++frame)
            RunFrame();

        // What is chosen from here on draws the same numbers in every run.
        RandomStreams::Get().simulation.SetSeed(1234);
        RandomStreams::Get().presentation.SetSeed(5678);
        Click(page.GetPlayButton());
        WaitForScreen(SinglePlayerGameLobby);
        SinglePlayerGameLobbyScreen& lobby = GetLobby();
        // Back to the setup, which opens on the tab that it left, and to the lobby again.
        Click(lobby.GetBackButton());
        WaitForScreen(SinglePlayerSetup);
        EXPECT_EQ(setup.GetTabWindow().GetCurrentContent(), &page);
        Click(page.GetPlayButton());
        WaitForScreen(SinglePlayerGameLobby);
        EXPECT_TRUE(lobby.GetInfoWindow().GetContent() == GalaxyInfoWindow::Content::Scenario);
        const std::vector<int> computers = FindComputers();
        EXPECT_GE(computers.size(), 2u);
        const PlayerSetupWindow& slots = lobby.GetPlayerSetupWindow();
        for (std::size_t extra = 2; extra < computers.size(); ++extra)
            Click(slots.GetItem(computers[extra], Item::Status));
        const int user = GetLobbySetup().FindLocalPlayerSlot(std::nullopt);
        while (GetLobbySetup().slots[computers[0]].teamIndex != GetLobbySetup().slots[user].teamIndex)
            Click(slots.GetItem(computers[0], Item::Team));
        for (const int slot : {user, computers[0], computers[1]})
            Click(slots.GetItem(slot, Item::Race));
        EXPECT_EQ(GetLobbySetup().CountOccupiedSlots(), 3);

        Click(lobby.GetStartButton());
        EXPECT_FALSE(frontEnd.IsAnyScreenOpen());
        EXPECT_TRUE(game->IsGameRunning());
        const PlayerSetup& played = game->GetGalaxy().GetPlayerSystem().GetCurrentSetup();
        EXPECT_EQ(played.CountOccupiedSlots(), 3);
        EXPECT_EQ(played.slots[computers[0]].teamIndex, played.slots[user].teamIndex);
        EXPECT_NE(played.slots[computers[1]].teamIndex, played.slots[user].teamIndex);
        EXPECT_EQ(LocalPlayer::Get().GetIndex(), user);
        for (int tick = 0; tick < ticks && game->IsGameRunning(); ++tick)
        {
            RunFrame();
            sums.push_back(game->GetSyncMonitor().GetCheckSum());
        }

        network->ExitGameToFrontEnd();
        RunFrame();
        StatsScreen& stats = *frontEnd.GetStatsScreen();
        EXPECT_TRUE(stats.IsVisible());
        Click(stats.GetTabWindow().GetCloseButton());
        WaitForScreen(MainMenu);
        EXPECT_FALSE(game->IsSessionActive());
        return sums;
    }

    /// From the main menu to the single-player setup.
    void OpenTheSetup()
    {
        Click(Point{640, 128 + 272 + 22});
        WaitForScreen(SinglePlayerSetup);
    }

    /// From the setup: the user's own scenario of that name, by its new game tab and the lobby.
    void StartTheUsersScenario(StringView name)
    {
        SinglePlayerSetupScreen& setup = GetSetupScreen();
        Click(setup.GetTabWindow().GetTabButton(1));
        GalaxySetupWindow& galaxy = setup.GetNewGamePage().GetGalaxySetupWindow();
        while (galaxy.GetLocation() != GalaxyScenarioFileLocation::UserGenerated)
            Click(galaxy.GetLocationButton());
        ScreenTextList& maps = galaxy.GetScenarioList();
        const int row = FindRow(maps, name);
        ASSERT_GE(row, 0) << ToUtf8(name);
        Click(maps.FindRowArea(row).value().GetCenter());
        Click(setup.GetNewGamePage().GetPlayButton());
        WaitForScreen(SinglePlayerGameLobby);
        Click(GetLobby().GetStartButton());
    }

    static int FindRow(const ScreenTextList& list, StringView text)
    {
        const std::span<const TextListItem> items = list.GetItems();
        for (int index = 0; index < int(items.size()); ++index)
        {
            if (items[index].text == text)
                return index;
        }
        return -1;
    }

    Window display{u"Display"};
    KeptGameNotices notices;
    FrontEnd frontEnd;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
};

TEST_F(SinglePlayerGameTest, PlaysAGameOfThreeWithTeamsFromTheMenuAndBackAlikeAfterAnyFrontEndFrames)
{
    ReachTheMainMenu();
    const std::vector<std::uint32_t> first = PlayThroughTheScreens(10, 300);
    ASSERT_EQ(first.size(), 300u);

    const std::vector<std::uint32_t> second = PlayThroughTheScreens(1000, 300);
    EXPECT_EQ(second, first);
}

TEST_F(SinglePlayerGameTest, AGalaxyMadeInTheRandomMapsTabPlaysAsTheUsersOwnScenario)
{
    ReachTheMainMenu();
    OpenTheSetup();
    SinglePlayerSetupScreen& setup = GetSetupScreen();
    Click(setup.GetTabWindow().GetTabButton(5));
    ASSERT_EQ(setup.GetTabWindow().GetCurrentContent(), &setup.GetRandomizerPage());
    setup.GetRandomizerPage().GetWindow().CreateScenario();
    GalaxyScenario made;
    ASSERT_TRUE(made.Load(u"New-0", GalaxyScenarioFileLocation::UserGenerated));

    StartTheUsersScenario(u"New-0");
    ASSERT_TRUE(game->IsGameRunning());
    EXPECT_EQ(game->GetGalaxy().GetEntities(EntityType::Star).GetCount(), made.randomizerParams.stars.GetCount());
    for (int tick = 0; tick < 30; ++tick)
        RunFrame();
    EXPECT_TRUE(game->IsGameRunning());
}

TEST_F(SinglePlayerGameTest, AnEmptyScenarioOfTheUsersOwnStillStartsAGalaxyOfNothing)
{
    GalaxyScenario empty;
    empty.isBrowsable = true;
    empty.useRandomGenerator = true;
    empty.metersPerGalaxyUnit = 5000.0f;
    ASSERT_TRUE(empty.Save(u"Empty"));
    ReachTheMainMenu();
    OpenTheSetup();

    StartTheUsersScenario(u"Empty");
    ASSERT_TRUE(game->IsGameRunning());
    EXPECT_EQ(game->GetGalaxy().GetEntities(EntityType::Star).GetCount(), 0);
    for (int tick = 0; tick < 10; ++tick)
        RunFrame();
    EXPECT_TRUE(game->IsGameRunning());
}

/// The program's front end drawn at 1280 by 720, for the pictures of the docs.
class DrawnSinglePlayerTest : public EngineTest
{
protected:
    void SetUp() override { ASSERT_TRUE(program->HasInitialized()); }

    /// The frames of a fade, a twentieth of a second apart.
    void RunFrames(int count = 20)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            AdvanceTime(0.05);
            program->RunFrame();
        }
    }

    void TakePicture(const std::string& name)
    {
        EXPECT_TRUE(program->graphics.SaveScreenshot(ToUtf16(name)));
        KeepPictureForTheDocs(name);
    }

    std::unique_ptr<DrawnFrontEnd> StartProgram()
    {
        CopyData("data");
        Settings::Get().SetString(SettingKey::PlayerName, u"Alice");
        Settings::Get().SetString(SettingKey::LastSelectedScenarioName, u"Crucible");
        return std::make_unique<DrawnFrontEnd>(Size{1280, 720});
    }

    std::unique_ptr<DrawnFrontEnd> program = StartProgram();
    FrontEnd& frontEnd = program->frontEnd;
};

// The setup's other pages and its lobby are pictured in the game program's window by scripts/make-images.
TEST_F(DrawnSinglePlayerTest, TakesAPictureOfTheGalaxyRandomizerForTheDocs)
{
    frontEnd.OpenScreen(MainMenu);
    RunFrames();
    frontEnd.OpenScreen(SinglePlayerSetup);
    RunFrames();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), SinglePlayerSetup);
    auto& setup = static_cast<SinglePlayerSetupScreen&>(*frontEnd.GetScreen(SinglePlayerSetup));
    setup.GetTabWindow().OpenTab(5);
    GalaxyRandomizerWindow& randomizer = setup.GetRandomizerPage().GetWindow();
    randomizer.CreateScenario();
    randomizer.CreateScenario();
    randomizer.GetFileList().SelectItemByText(u"New-0");
    RunFrames(2);
    TakePicture("galaxy-randomizer.bmp");
}

TEST_F(DrawnSinglePlayerTest, TheCameraLetsGoOfTheMenusPlanetsAsTheGameStartsAndDrawsItsFirstFrames)
{
    frontEnd.OpenScreen(MainMenu);
    RunFrames();
    frontEnd.OpenScreen(SinglePlayerSetup);
    RunFrames();
    const CameraController& camera = CameraSystem::Get().GetController();
    const Entity* menuPlanet = camera.GetZoomFocus().zoomTarget;
    ASSERT_NE(menuPlanet, nullptr) << "the camera looks at a planet of the galaxy behind the menus";

    auto& setup = static_cast<SinglePlayerSetupScreen&>(*frontEnd.GetScreen(SinglePlayerSetup));
    setup.GetTabWindow().OpenTab(5);
    GalaxyRandomizerWindow& randomizer = setup.GetRandomizerPage().GetWindow();
    randomizer.CreateScenario();
    randomizer.CreateScenario();
    randomizer.GetFileList().SelectItemByText(u"New-0");
    RunFrames(2);
    TakePicture("galaxy-randomizer.bmp");

    setup.GetTabWindow().OpenTab(1);
    RunFrames(2);
    setup.GetNewGamePage().GetPlayButton().PressFromCode();
    RunFrames();
    auto& lobby = static_cast<SinglePlayerGameLobbyScreen&>(*frontEnd.GetScreen(SinglePlayerGameLobby));
    lobby.GetStartButton().PressFromCode();
    EXPECT_TRUE(program->game.IsGameRunning());
    EXPECT_NE(camera.GetZoomFocus().zoomTarget, menuPlanet);
    EXPECT_NE(camera.GetZoomFocus().orbitBody, menuPlanet);
    RunFrames(3);
}

} // namespace
} // namespace Velk
