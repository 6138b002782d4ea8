/*
 * Follows the lobby screen through the whole front end, with a scripted service at the other end
 * of the connection. Three tests begin inside the lobby and check which page is open, which
 * requests a return causes and where the front end goes next. The last one walks the full path:
 * log in, choose a player, host a game, enter its lobby, go back and leave. Its steps depend on
 * each other, as each answer of the service opens the way to the next screen.
 */
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/screens/online/NOXLobbyScreen.h"
#include "game/screens/online/NOXLoginScreen.h"
#include "tests/game/screens/online/OnlineLobbyTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;
using testing::ElementsAre;

using NOXLobbyScreenTest = OnlineLobbyTest;

TEST_F(NOXLobbyScreenTest, OpensOnTheChatPageWithoutTheNameButtonAndLeavesForTheLogin)
{
    EnterLobby();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLobby);
    EXPECT_EQ(screen->GetTabWindow().GetCurrentTab(), 0);
    EXPECT_EQ(screen->GetTabWindow().GetTabCount(), 8);
    constexpr int profileTab = 6;
    screen->GetTabWindow().OpenTab(profileTab);
    RunFrame();
    EXPECT_FALSE(screen->GetPlayerSetupPage().GetChangeNameButton().IsVisible()) << "the lobby names the player";
    screen->GetTabWindow().OpenTab(0);
    // Texts of the frame and of the chat page together, which shows that the screen went back to
    // its first tab.
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Online Lobby", "Chat", "Host New Game", "Leave Lobby"}));

    screen->GetTabWindow().GetCloseButton().PressFromCode();
    // The request is out before Settle runs, while the change to the login screen is checked after
    // it.
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(leaveLobbyKind)) << "in no game: the lobby alone";
    Settle();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLogin);
    EXPECT_TRUE(Client().IsLoggedIn()) << "the account stays for another player";
}

TEST_F(NOXLobbyScreenTest, TheOpenPageRefreshesOnEachReturnAndOnEachGameShownOnIt)
{
    constexpr int listGamesKind = 20;
    constexpr int joinTab = 4;
    EnterLobby();
    screen->GetTabWindow().OpenTab(joinTab);
    // Takes the request of the first opening, so that the ones counted below come from the return
    // and from ShowJoinGameTab.
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(listGamesKind));

    OpenScreen(NOXGameLobby);
    OpenScreen(NOXLobby);
    EXPECT_EQ(screen->GetTabWindow().GetCurrentTab(), joinTab);
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(listGamesKind)) << "the page that was open, told again";

    screen->ShowJoinGameTab(u"Duel");
    EXPECT_EQ(screen->GetJoinGamePage().GetGameNameEntry().GetText(), u"Duel");
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(listGamesKind)) << "reopened, though it was open";
}

TEST_F(NOXLobbyScreenTest, AfterAGameTheStatisticsLeadBackToTheLobbysChatWhileLoggedIn)
{
    EnterLobby();
    // A page other than the chat is opened first, otherwise the tab 0 expected below would prove
    // nothing.
    screen->GetTabWindow().OpenTab(2);
    frontEnd.Close();
    frontEnd.ShowStatistics();
    frontEnd.ReturnFromStatistics();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), NOXLobby);
    EXPECT_EQ(screen->GetTabWindow().GetCurrentTab(), 0) << "the chat page, whichever was open";

    // The same way back from the statistics is taken again, now without a login, and has to end in
    // the main menu.
    Client().Disconnect();
    Settle();
    frontEnd.Close();
    frontEnd.ShowStatistics();
    frontEnd.ReturnFromStatistics();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), MainMenu) << "logged out";
}

TEST_F(NOXLobbyScreenTest, FromTheLoginThroughAHostedGameLobbyAndBackOut)
{
    constexpr int loginKind = 2;
    constexpr int selectPlayerKind = 6;
    OpenScreen(NOXLogin);
    auto& login = static_cast<NOXLoginScreen*>(frontEnd.GetScreen(NOXLogin))->GetLoginPage();
    Click(login.GetAccountNameEntry());
    TypeText(u"ada");
    Click(login.GetPasswordEntry());
    TypeText(u"secret");
    Click(login.GetLoginButton());
    // The connection comes into being with the press of the login button, so the session is
    // accepted here, before the first use of Service().
    session.emplace(service.Accept());
    Service().TakeRequest(loginKind);
    Service().Tell(LobbyBytes::LoginAnswer(0));
    Service().Tell(LobbyBytes::PlayerListChange(u"Ada", LobbyBytes::added));
    RunFrame();
    // No row is clicked: the first player listed is already the selected one.
    Click(login.GetUsePlayerButton());
    Service().TakeRequest(selectPlayerKind);
    Service().Tell(LobbyBytes::SelectedPlayer(u"Ada"));
    Settle();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), NOXLobby);

    // The host page, by its tab.
    NOXHostNewGameContentWindow& page = screen->GetHostNewGamePage();
    Click(screen->GetTabWindow().GetTabButton(2));
    ASSERT_EQ(screen->GetTabWindow().GetCurrentContent(), &page);
    ScreenTextEntry& name = page.GetEntryWindow().GetGameNameEntry();
    // Clears whatever name the entry opened with, so that the spaces are all it holds.
    name.SetText({});
    Click(name);
    TypeText(u"   ");
    RunFrame();
    EXPECT_FALSE(page.GetHostButton().IsEnabled()) << "a name of spaces";
    // The spaces go first, as they would count towards the length. The entry still has the
    // keyboard, so the typing needs no new click.
    name.SetText({});
    TypeText(u"Twenty-five characters!!!");
    Click(page.GetEntryWindow().GetPasswordEntry());
    TypeText(u"pw");
    RunFrame();
    ASSERT_TRUE(page.GetHostButton().IsEnabled());
    EXPECT_THAT(GetDrawnTexts(), testing::Not(testing::Contains("pw"))) << "the password is masked";

    // The expected request is built from the page's own set-up, so the test does not depend on
    // which scenario the page picks at first.
    const GalaxySetup galaxySetup = page.GetGalaxySetupWindow().GetGalaxySetup();
    GalaxyScenario scenario;
    ASSERT_TRUE(scenario.Load(galaxySetup.scenarioFileName, galaxySetup.scenarioFileLocation));
    LobbyBytes::Game expected{.port = Settings::Get().GetInt(SettingKey::GameHostPort),
                              .name = u"Twenty-five characte",
                              .password = u"pw",
                              .scenarioOrFile = galaxySetup.scenarioFileName.View()};
    // The request goes out before the host has a seat, so no human is counted. The free places are
    // all those of the scenario.
    expected.summary = {.isSetUp = false, .humanCount = 0, .availableCount = scenario.GetPlayerCount()};
    // Below what the tests' screen shows.
    page.GetHostButton().PressFromCode();
    // The message is compared whole. The 25 characters typed shrink to the first 20, while the
    // password of two goes out unchanged.
    EXPECT_THAT(Service().TakeRequests(), ElementsAre(LobbyBytes::Message(hostGameKind, expected.GetBytes())))
        << "200 bytes: the name cut to 20";
    RunFrame();
    EXPECT_FALSE(page.GetHostButton().IsEnabled()) << "while the request is pending";

    // The service agrees: the page hosts, the host joins its own game, and its lobby opens on the game's channel.
    Service().Tell(LobbyBytes::HostAnswer(0, false));
    // Hosting and the host's own join take several steps, so the test waits for the screen and not
    // for a fixed number of frames.
    ASSERT_TRUE(StepUntil([&] { return frontEnd.GetCurrentScreenId() == NOXGameLobby; }));
    EXPECT_EQ(network->GetSessionSetup().sessionKind, SessionKind::OnlineHostNewGame);
    EXPECT_EQ(GetSetup().GetType(), PlayerSetupType::OnlineHost);
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(gameSettingsKind, gameSettingsKind, joinChannelKind))
        << "the page's settings, then the lobby's as the host takes its seat";
    // The channel bears the cut name, as this is the name the service was given.
    Service().EnterChannel(u"Twenty-five characte", {u"Ada"});
    Settle();
    EXPECT_THAT(GetDrawnTexts(), testing::Contains(testing::HasSubstr("Twenty-five characte")));

    // Back leaves the game for the lobby and the channel of before; leaving the lobby then tells the service.
    gameLobby->GetBackButton().PressFromCode();
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(gameReportKind, joinChannelKind));
    Settle();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLobby);
    // The session has to be over by now, or the lobby would be left with a game still hosted.
    EXPECT_FALSE(network->IsHostingOrJoining());
    screen->GetTabWindow().GetCloseButton().PressFromCode();
    // The game was already reported on the way back, so leaving sends the one request and no
    // second report.
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(leaveLobbyKind));
    Settle();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLogin);
    // Covers the whole walk: none of the steps before, the disconnection included, may have raised
    // a notice.
    EXPECT_THAT(notices.windows, testing::IsEmpty());
}

} // namespace
} // namespace Velk
