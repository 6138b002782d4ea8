/*
 * Drives the single-player setup screen by clicks and checks what its tabs hand on: the remembered
 * tab to the settings, a new game to the session and its lobby, a tutorial or a recording straight
 * to the game. The screen hangs under the test's root window and is opened and closed by direct
 * calls, so no fade has to be waited for. Screens that the session asks for are collected in
 * `screens.opened`, which is how a test tells a start by way of the lobby from an immediate one.
 */
#include "engine/services/Settings.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/rules/GameMode.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/setup/SinglePlayerSetupScreen.h"
#include "tests/game/screens/setup/LobbyWindowsTest.h"
#include "tests/support/GameStarts.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

/// The screen shown on the whole display, with its session's game, outside a front end.
class SinglePlayerSetupScreenTest : public LobbyWindowsTest
{
protected:
    SinglePlayerSetupScreenTest()
    {
        GetRoot().AddChild(screen);
        screen.UpdateLayout();
    }

    // Runs before the members are destroyed, so the root lets go of the screen while it still
    // exists.
    ~SinglePlayerSetupScreenTest() override { GetRoot().RemoveChild(screen); }

    static int StoredTab() { return Settings::Get().GetInt(SettingKey::LastSinglePlayerSetupTab); }

    FrontEnd frontEnd;
    // Declared after `frontEnd`, which its initializer takes: members are built in this order and
    // destroyed in reverse.
    SinglePlayerSetupScreen screen{frontEnd, *network};
};

TEST_F(SinglePlayerSetupScreenTest, RemembersTheLastTabAndOpensTheFirstForAnIndexOfNoTab)
{
    screen.OnScreenOpened();
    EXPECT_EQ(screen.GetTabWindow().GetCurrentTab(), 0) << "the tutorials at first";
    RunFrame();
    Click(screen.GetTabWindow().GetTabButton(2));
    EXPECT_EQ(screen.GetTabWindow().GetCurrentContent(), &screen.GetSavedGamePage());
    screen.OnScreenClosed();
    EXPECT_EQ(StoredTab(), 2);

    // Moves to another tab without closing the screen. The stored index therefore stays 2, and the
    // next opening goes back to 2 rather than 5.
    screen.GetTabWindow().OpenTab(5);
    screen.OnScreenOpened();
    EXPECT_EQ(screen.GetTabWindow().GetCurrentTab(), 2);

    // An index beyond the last tab falls back to 0 instead of being used as it is.
    Settings::Get().SetInt(SettingKey::LastSinglePlayerSetupTab, 9);
    screen.OnScreenOpened();
    EXPECT_EQ(screen.GetTabWindow().GetCurrentTab(), 0);

    // The last tab is remembered too, also by the settings that the next start reads.
    RunFrame();
    Click(screen.GetTabWindow().GetTabButton(SinglePlayerSetupScreen::tabCount - 1));
    screen.OnScreenClosed();
    Settings::Get().Load();
    EXPECT_EQ(StoredTab(), SinglePlayerSetupScreen::tabCount - 1);
}

TEST_F(SinglePlayerSetupScreenTest, ANewGameGoesToTheLobbyWithTheUserAmongComputers)
{
    // Settings as an earlier visit would leave them: the name ends up in the user's slot, the
    // scenario is selected already, and tab 1 opens without a click. They must be set before the
    // screen opens.
    Settings::Get().SetString(SettingKey::PlayerName, u"Alice");
    Settings::Get().SetString(SettingKey::LastSelectedScenarioName, u"Crucible");
    Settings::Get().SetInt(SettingKey::LastSinglePlayerSetupTab, 1);
    screen.OnScreenOpened();
    RunFrame();
    SinglePlayerNewGameContentWindow& page = screen.GetNewGamePage();
    ASSERT_TRUE(page.GetPlayButton().IsEnabledInTree());
    Click(page.GetPlayButton());

    // Exactly one request is allowed, so a second opening of the lobby by the same click would
    // fail here.
    EXPECT_THAT(screens.opened, testing::ElementsAre(SessionScreen::SinglePlayerGameLobby));
    const SessionSetup& session = network->GetSessionSetup();
    EXPECT_EQ(session.galaxySetup.scenarioFileName, u"Crucible");
    EXPECT_EQ(session.playerSetup.GetType(), PlayerSetupType::SinglePlayer);
    EXPECT_EQ(session.playerSetup.CountOccupiedSlots(), 3);
    const int user = session.playerSetup.FindLocalPlayerSlot(std::nullopt);
    // Stops the test here if there is no local player, because `noSlot` must not be used as an
    // index below.
    ASSERT_NE(user, PlayerSetup::noSlot);
    EXPECT_EQ(session.playerSetup.slots[user].name, u"Alice");
    EXPECT_FALSE(game->IsSessionActive()) << "nothing starts before the lobby";
}

TEST_F(SinglePlayerSetupScreenTest, ATutorialStartsAtOnceAndTheLastTwoButtonsSwapTheirTypes)
{
    screen.OnScreenOpened();
    RunFrame();
    SinglePlayerTutorialContentWindow& page = screen.GetTutorialPage();
    // The interface button carries type 3, while the logistics button next clicked starts type 2.
    // The types thus run against the order of the buttons.
    EXPECT_EQ(page.GetAdvancedInterfaceButton().GetTutorialType(), 3);
    Click(page.GetAdvancedLogisticsButton());
    ASSERT_TRUE(game->IsGameRunning());
    EXPECT_EQ(game->GetGalaxy().GetSetup().tutorialType, 2);
    EXPECT_EQ(game->GetGalaxy().GetSetup().scenarioFileName, u"Tutorial-AdvancedResourcing");
    EXPECT_TRUE(screens.opened.empty()) << "a tutorial has no lobby";
    game->EndGame(false);
}

TEST_F(SinglePlayerSetupScreenTest, AnAutomaticRecordingPlaysBackAtOnceWithoutTheLobby)
{
    // Must be on before the game starts, as the game played next is the one to be recorded.
    Settings::Get().SetBool(SettingKey::IsAutoRecordOn, true);
    ASSERT_TRUE(game->StartGame(MakeComputersOnCrossingStart(3)));
    for (int tick = 0; tick < 20; ++tick)
        game->SimulateTick();
    game->EndGame(false);

    Settings::Get().SetInt(SettingKey::LastSinglePlayerSetupTab, 3);
    screen.OnScreenOpened();
    RunFrame();
    SinglePlayerLoadSavedGameContentWindow& page = screen.GetRecordedGamePage();
    // Each click on the selector's first child moves on to another kind, and the loop ends once
    // the automatic recordings are listed.
    while (page.GetKindSelector().GetCurrentKind() != SavedGameKind::AutoRecordSinglePlayer)
        Click(page.GetKindSelector().GetChildren().front()->GetArea().GetCenter());
    // No row has been clicked: the list has to select a file by itself for the load button to be
    // enabled.
    ASSERT_FALSE(page.GetFileList().GetSelectedFileName().empty());
    ASSERT_TRUE(page.GetLoadButton().IsEnabledInTree());
    Click(page.GetLoadButton());

    ASSERT_TRUE(game->IsGameRunning());
    EXPECT_TRUE(GameModeSystem::Get().IsPlayback());
    EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().GetCurrentSetup().GetType(), PlayerSetupType::SinglePlayerOther);
    EXPECT_TRUE(screens.opened.empty()) << "a playback has no lobby";
    game->EndGame(false);
}

} // namespace
} // namespace Velk
