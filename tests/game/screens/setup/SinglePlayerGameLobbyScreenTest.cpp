/*
 * Runs the single-player lobby screen by itself, with no front end opening it, and checks that it
 * follows the setup held by the network session. The tests rewrite the setup's kind there, and the
 * start button and the options dialog must obey it. Pressing start begins a real game from that
 * setup, and accepting the dialog writes its options back to the session.
 */
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/setup/SinglePlayerGameLobbyScreen.h"
#include "tests/game/screens/setup/LobbyWindowsTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

/// The lobby of a new game alone on "Crucible", shown on the whole display outside a front end.
class SinglePlayerGameLobbyScreenTest : public LobbyWindowsTest
{
protected:
    SinglePlayerGameLobbyScreenTest()
    {
        GetRoot().AddChild(screen);
        screen.UpdateLayout();
        GalaxySetup galaxySetup;
        galaxySetup.scenarioFileName = u"Crucible";
        galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        GalaxyScenario scenario;
        scenario.Load(u"Crucible", GalaxyScenarioFileLocation::BuiltInSmall);
        PlayerSetup playerSetup;
        playerSetup.SetupSinglePlayer(scenario, u"Alice", 0, 0, 0);
        // The session receives both setups first; the screen is then told of the galaxy directly,
        // as no front end does it here.
        network->ShowSinglePlayerLobby(galaxySetup, playerSetup);
        screen.ShowGalaxySetup(galaxySetup);
        RunFrame();
    }

    ~SinglePlayerGameLobbyScreenTest() override
    {
        // A test that pressed start leaves a game running, which is ended while the screen is
        // still in the root.
        if (game->IsSessionActive())
            game->EndGame(false);
        GetRoot().RemoveChild(screen);
    }

    // Declared before the screen, which is built with a reference to it and is destroyed first.
    FrontEnd frontEnd;
    SinglePlayerGameLobbyScreen screen{frontEnd, *network, *lobby};
};

TEST_F(SinglePlayerGameLobbyScreenTest, StartsTheGameOfTheSetupOnlyWhileItCanStart)
{
    EXPECT_EQ(screen.GetInfoWindow().GetContent(), GalaxyInfoWindow::Content::Scenario);
    // A setup that prepares no kind of game cannot start.
    PlayerSetup& setup = network->GetSessionSetup().playerSetup;
    // A copy, because `setup` refers to the session's own object and is about to be spoiled;
    // assigning the copy back restores it.
    const PlayerSetup ready = setup;
    setup.type = int(PlayerSetupType::None);
    RunFrame();
    ASSERT_FALSE(setup.CanStartGame());
    EXPECT_FALSE(screen.GetStartButton().IsEnabledInTree());
    // The click on the disabled button must do nothing, not merely look disabled.
    Click(screen.GetStartButton());
    EXPECT_FALSE(game->IsSessionActive());

    setup = ready;
    RunFrame();
    EXPECT_TRUE(screen.GetStartButton().IsEnabledInTree());
    Click(screen.GetStartButton());
    ASSERT_TRUE(game->IsGameRunning());
    EXPECT_EQ(game->GetGalaxy().GetSetup().scenarioFileName, u"Crucible");
    // The user and the two computers of "Crucible" make three.
    EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().GetCurrentSetup().CountOccupiedSlots(), 3);
}

TEST_F(SinglePlayerGameLobbyScreenTest, OnlyAHostsKindOfSetupEditsTheOptions)
{
    const struct
    {
        int type;
        bool isEditable;
    } cases[] = {{1, true}, {3, true}, {13, true}, {0, false}, {2, false}, {4, false}, {14, false}, {-1, false}};
    for (const auto& test : cases)
    {
        // No frame runs between the change and the check, so the dialog must judge by the present
        // kind and not by one kept from the last frame.
        network->GetSessionSetup().playerSetup.type = test.type;
        EXPECT_EQ(screen.GetGameOptionsDialog().IsWindowEnabled(screen.GetGameOptionsDialog().GetBuildSpeedButton()),
                  test.isEditable)
            << test.type;
    }

    // An accepted change is the galaxy setup's.
    network->GetSessionSetup().playerSetup.type = 1;
    Click(screen.GetOptionsButton());
    ASSERT_TRUE(screen.GetGameOptionsDialog().IsVisible());
    Click(screen.GetGameOptionsDialog().GetBuildSpeedButton());
    // Copied while the dialog is open, to compare with what accepting stores in the session.
    const GameOptions chosen = screen.GetGameOptionsDialog().GetOptions();
    Click(screen.GetGameOptionsDialog().GetAcceptButton());
    EXPECT_EQ(network->GetSessionSetup().galaxySetup.gameOptions, chosen);
}

} // namespace
} // namespace Velk
