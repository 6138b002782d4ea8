/*
 * Follows a hosted game from the button press to a running or withdrawn session. Pressing Host
 * sends a request and records in pendingCreateRequest which page asked, 0 for a new game and 1 for
 * a saved one, with -1 for none. The service's answer then makes that page build its setup and
 * start the session, or withdraw the game with a report if it cannot. The tests step in between
 * request and answer, for instance by clearing the selection, occupying the port or leaving the
 * lobby, and check that no session, server or pending request is left behind.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/screens/online/NOXHostGameContentWindows.h"
#include "game/session/SavedGames.h"
#include "tests/game/screens/online/OnlineLobbyTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;
using testing::ElementsAre;
using testing::IsEmpty;

// Places of the two hosting pages in the tab window. They are not the numbers 0 and 1 by which a
// pending request names its page.
constexpr int newGameTab = 2;
constexpr int savedGameTab = 3;

/// Logged in, on the online lobby, with a page of hosting open.
class NOXHostGamePagesTest : public OnlineLobbyTest
{
protected:
    NOXHostGamePagesTest() { EnterLobby(); }

    // Opens the page and leaves it ready to host: it gets a game name, and the frame lets the Host
    // button take its new state. The page returned belongs to the screen.
    NOXHostNewGameContentWindow& OpenNewGamePage()
    {
        screen->GetTabWindow().OpenTab(newGameTab);
        NOXHostNewGameContentWindow& page = screen->GetHostNewGamePage();
        page.GetEntryWindow().GetGameNameEntry().SetText(u"Duel");
        RunFrame();
        return page;
    }

    /// A saved multiplayer game of Ada and Bob against a computer player, with teams locked and fast building.
    void WriteSavedGame(StringView name)
    {
        GameSaveInfo info;
        // Agrees with the slots filled below: two humans and one computer player.
        info.playerCount = 3;
        info.gameOptions = savedOptions;
        PlayerSetup saved;
        saved.Reset(PlayerSetupSlotStatus::Closed);
        saved.type = int(PlayerSetupType::OnlineHost);
        // Every slot is closed first and three are filled afterwards, so the rest of the file's
        // slots stay closed.
        for (PlayerSetupSlot& slot : saved.slots)
            slot.status = PlayerSetupSlotStatus::Closed;
        for (const int index : {0, 1})
        {
            saved.slots[index].status = PlayerSetupSlotStatus::Human;
            saved.slots[index].name = index == 0 ? u"Ada" : u"Bob";
        }
        saved.slots[2].status = PlayerSetupSlotStatus::AI;
        const DynamicString path = GetSavedGamePath(SavedGameKind::SaveMultiPlayer, name);
        // The folder for saved games may not exist yet, and the file cannot be written without it.
        std::filesystem::create_directories(std::filesystem::path(ToUtf8(path)).parent_path());
        // A failed assertion leaves this helper only, not the test that called it; that test
        // checks for itself that the file is listed.
        ASSERT_TRUE(SaveFields(path, ArchiveType::Text, [&](Fields& fields) {
            fields("gameSaveInfo", info);
            fields("playerSetup", saved);
        }));
    }

    static int Count(const PlayerSetup& setup, PlayerSetupSlotStatus status)
    {
        return int(std::ranges::count(setup.slots, status, &PlayerSetupSlot::status));
    }

    // Chosen so that a game hosted with the file's options can be told from one with the usual
    // options.
    GameOptions savedOptions = [] {
        GameOptions options;
        options.areTeamsLocked = true;
        options.buildSpeed = GameSpeed::Fast;
        return options;
    }();
};

TEST_F(NOXHostGamePagesTest, TheFriendsOnlyButtonOpensTheScenariosSlotsToFriendsOrToAnyone)
{
    NOXHostNewGameContentWindow& page = OpenNewGamePage();
    const GalaxySetup galaxySetup = page.GetGalaxySetupWindow().GetGalaxySetup();
    GalaxyScenario scenario;
    ASSERT_TRUE(scenario.Load(galaxySetup.scenarioFileName, galaxySetup.scenarioFileLocation));
    // The scenario that the page has selected decides how many slots open, so the count is read
    // from its file and not written here.
    const int players = scenario.GetPlayerCount();
    ASSERT_GE(players, 2);

    EXPECT_EQ(page.GetFriendsOnlyButton().GetState(), NOXFriendsOnlyState::Anyone) << "at first";
    // The order matters, as each round presses the button once: the first press goes from Anyone
    // to FriendsOnly, the second back to Anyone.
    const struct
    {
        NOXFriendsOnlyState state;
        PlayerSetupSlotStatus open;
    } cases[] = {{NOXFriendsOnlyState::FriendsOnly, PlayerSetupSlotStatus::AvailableForFriend},
                 {NOXFriendsOnlyState::Anyone, PlayerSetupSlotStatus::Available}};
    for (const auto& test : cases)
    {
        page.GetFriendsOnlyButton().PressFromCode();
        ASSERT_EQ(page.GetFriendsOnlyButton().GetState(), test.state);
        const PlayerSetup setup = page.BuildPlayerSetup();
        EXPECT_EQ(setup.GetType(), PlayerSetupType::OnlineHost);
        // Slots below the scenario's player count are open in the chosen way, and those above it
        // are closed.
        for (int index = 0; index < normalPlayerCount; ++index)
            EXPECT_EQ(setup.slots[index].status, index < players ? test.open : PlayerSetupSlotStatus::Closed)
                << int(test.state) << " slot " << index;
    }
}

TEST_F(NOXHostGamePagesTest, AScenarioDeselectedBeforeTheAnswerWithdrawsTheGameAndHostsNothing)
{
    NOXHostNewGameContentWindow& page = OpenNewGamePage();
    page.GetHostButton().PressFromCode();
    // Takes the request out of the queue, so the later check of request kinds sees just what the
    // answer caused.
    Service().TakeRequest(hostGameKind);
    EXPECT_EQ(network->GetSessionSetup().pendingCreateRequest, 0);
    // The answer comes back to a page that no longer has a scenario to host.
    page.GetGalaxySetupWindow().GetScenarioList().ClearSelection();

    Service().Tell(LobbyBytes::HostAnswer(0, false));
    // The service has accepted the game by now, so it must be told that the game is off.
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(gameReportKind));
    EXPECT_FALSE(network->IsHostingOrJoining());
    EXPECT_EQ(Client().GetGameStatus(), LobbyGameStatus::None);
    EXPECT_EQ(network->GetSessionSetup().pendingCreateRequest, -1);
}

TEST_F(NOXHostGamePagesTest, AGameThatCannotBeServedHereIsWithdrawnAndTheButtonFreedAgain)
{
    NOXHostNewGameContentWindow& page = OpenNewGamePage();
    page.GetHostButton().PressFromCode();
    Service().TakeRequest(hostGameKind);
    {
        // Holds a port for as long as this block lasts. The setting has to point to it before the
        // answer arrives, because that is when the game tries to listen.
        const RawListener taken;
        Settings::Get().SetInt(SettingKey::GameHostPort, taken.GetEndPoint().port);
        Service().Tell(LobbyBytes::HostAnswer(0, false));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("could not listen")));
    }
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(gameReportKind)) << "no settings for a game that nobody can join";
    EXPECT_FALSE(network->IsHostingOrJoining());
    // The button takes its state in a frame. It must be usable again, or the player could not try
    // another port.
    RunFrame();
    EXPECT_TRUE(page.GetHostButton().IsEnabled());
}

TEST_F(NOXHostGamePagesTest, AHostThatOutsidePlayersCannotReachIsWarnedUnlessTheRelayCarriesTheGame)
{
    constexpr int cannotBeJoined = 1;
    // The first number tells the client that players outside cannot connect to it; both hostings
    // below happen under this status.
    Service().Tell(LobbyBytes::Status(cannotBeJoined, 1, 0, 0));
    const auto host = [&](bool onProxyServer) {
        NOXHostNewGameContentWindow& page = OpenNewGamePage();
        ASSERT_TRUE(page.GetHostButton().IsEnabled());
        // Empties the queue of earlier requests, so that the hosting request is the next one to be
        // taken.
        TakeRequestKinds();
        page.GetHostButton().PressFromCode();
        Service().TakeRequest(hostGameKind);
        // The second value says whether the relay carries the game, which decides if the warning
        // is due.
        Service().Tell(LobbyBytes::HostAnswer(0, onProxyServer));
        ASSERT_TRUE(network->IsHostingOrJoining());
    };

    host(true);
    EXPECT_THAT(notices.windows, IsEmpty()) << "the relay reaches everybody";
    // The first session has to be over before the second can be hosted from the same page.
    network->LeaveSession();
    Settle();
    host(false);
    // Exactly one notice after both hostings, so the relayed one added none.
    EXPECT_THAT(notices.windows, ElementsAre(testing::HasSubstr("cannot reach")));
}

TEST_F(NOXHostGamePagesTest, ALostLobbyForgetsThePendingRequest)
{
    OpenNewGamePage().GetHostButton().PressFromCode();
    Service().TakeRequest(hostGameKind);
    Service().GetPeer().Close();
    // The closed connection is noticed in a later step, so the test steps on until the login
    // screen has opened.
    ASSERT_TRUE(StepUntil([&] { return frontEnd.GetCurrentScreenId() == NOXLogin; }));
    // A number left here would still name a page as waiting after the next login.
    EXPECT_EQ(network->GetSessionSetup().pendingCreateRequest, -1);
    EXPECT_THAT(notices.windows, ElementsAre(testing::HasSubstr("online lobby")));
}

TEST_F(NOXHostGamePagesTest, LeavingTheLobbyWhileHostingWithdrawsTheGameAndStopsItsServer)
{
    OpenNewGamePage().GetHostButton().PressFromCode();
    Service().TakeRequest(hostGameKind);
    Service().Tell(LobbyBytes::HostAnswer(0, false));
    ASSERT_TRUE(network->GetGameServer().IsListening());
    // Clears what hosting itself sent, so that the list below starts with the button press.
    TakeRequestKinds();

    screen->GetTabWindow().GetCloseButton().PressFromCode();
    // The order counts: the game is withdrawn while the player is still in the lobby, and the
    // lobby is left after that.
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(gameReportKind, leaveLobbyKind));
    EXPECT_FALSE(network->GetGameServer().IsListening());
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), NOXLogin);
}

TEST_F(NOXHostGamePagesTest, AnAnswerThatComesAfterTheLobbyWasLeftHostsNothing)
{
    OpenNewGamePage().GetHostButton().PressFromCode();
    Service().TakeRequest(hostGameKind);
    screen->GetTabWindow().GetCloseButton().PressFromCode();
    // The game is withdrawn even though no answer has come, since the service may already have
    // taken up the request.
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(gameReportKind, leaveLobbyKind));
    Service().Tell(LobbyBytes::HostAnswer(0, false));
    EXPECT_FALSE(network->IsHostingOrJoining());
}

TEST_F(NOXHostGamePagesTest, ASavedGameIsListedWithTheUsualOptionsAndHostedWithItsOwnForFriendsOnly)
{
    WriteSavedGame(u"Rematch");
    screen->GetTabWindow().OpenTab(savedGameTab);
    NOXHostSavedGameContentWindow& page = screen->GetHostSavedGamePage();
    ASSERT_EQ(page.GetFileList().GetSelectedFileName(), u"Rematch");
    // Differs from the file name, so the request shows whether name and file are each in their
    // place.
    page.GetEntryWindow().GetGameNameEntry().SetText(u"Duel");
    // One press turns Anyone into FriendsOnly.
    page.GetFriendsOnlyButton().PressFromCode();
    RunFrame();
    ASSERT_TRUE(page.GetHostButton().IsEnabled());
    EXPECT_FALSE(screen->GetHostNewGamePage().GetHostButton().IsEnabled()) << "nor one page while the other waits";

    const PlayerSetup setup = page.BuildPlayerSetup();
    EXPECT_EQ(setup.GetType(), PlayerSetupType::OnlineSavedGameHost);
    // Ada's and Bob's seats are opened again for whoever joins; the computer player's seat is not
    // counted here.
    EXPECT_EQ(Count(setup, PlayerSetupSlotStatus::AvailableForFriend), 2) << "the saved humans' seats, for friends";
    EXPECT_EQ(Count(setup, PlayerSetupSlotStatus::Available), 0);

    page.GetHostButton().PressFromCode();
    // The request names the saved file and leaves the summary's options at their defaults. The
    // options from the file appear first in the settings sent after hosting.
    LobbyBytes::Game expected{.port = Settings::Get().GetInt(SettingKey::GameHostPort),
                              .name = u"Duel",
                              .isNewGame = false,
                              .scenarioOrFile = u"Rematch",
                              .hostOption = int(SavedGameKind::SaveMultiPlayer)};
    expected.summary = {
        .isSetUp = false, .humanCount = 0, .aiCount = 1, .availableCount = 0, .availableForFriendCount = 2};
    EXPECT_THAT(Service().TakeRequests(), ElementsAre(LobbyBytes::Message(hostGameKind, expected.GetBytes())));
    // 1 stands for the saved page, so the coming answer goes to it.
    EXPECT_EQ(network->GetSessionSetup().pendingCreateRequest, 1);

    Service().Tell(LobbyBytes::HostAnswer(0, false));
    EXPECT_EQ(network->GetSessionSetup().sessionKind, SessionKind::OnlineHostLoadedGame);
    LobbyBytes::Summary hosted{.humanCount = 0, .aiCount = 1, .availableCount = 0, .availableForFriendCount = 2};
    // The first of the six words is 2 for the file's fast building; a slow game has 0 there.
    hosted.options = Zeros(4) + Octets({1, 1, 0, 0}) + Words({2, 1, 1, 1, 1, 1});
    const std::vector<RawBytes> requests = Service().TakeRequests();
    ASSERT_FALSE(requests.empty());
    // The settings must come first; requests that may follow them are not compared.
    EXPECT_EQ(requests.front(), LobbyBytes::Message(gameSettingsKind, hosted.GetBytes())) << "the saved options";
}

TEST_F(NOXHostGamePagesTest, AnAnswerHostsOnlyThePageWhoseRequestItWas)
{
    OpenNewGamePage();
    // Set by hand, as if the saved page had asked, though that page has no file to host.
    network->GetSessionSetup().pendingCreateRequest = 1;
    screen->OnCreateCustomGameAnswer(1, false);
    EXPECT_FALSE(network->IsHostingOrJoining()) << "the saved page has no file; the new page does not answer";
    // The number passed in picks the page: with 0 the new game page, which is ready, hosts its
    // game.
    screen->OnCreateCustomGameAnswer(0, false);
    EXPECT_EQ(network->GetSessionSetup().sessionKind, SessionKind::OnlineHostNewGame);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Velk
