/*
 * Checks the login screen with the real client and real connections on the local machine. The
 * fixture points the server settings at a scripted service and opens the screen; LogIn then plays
 * both sides, the user's keys and the service's answers, up to the list of players. Other tests
 * replace the service with a port that is closed or silent. The results are read from the notices
 * shown, the state of the client, the widgets and the requests received.
 */
#include "game/screens/online/NOXLoginScreen.h"
#include "tests/game/screens/setup/NetworkFrontEndTest.h"
#include "tests/support/network/ScriptedLobby.h"

#include <gmock/gmock.h>

#include <optional>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int loginKind = 2;
constexpr int addPlayerKind = 4;
constexpr int removePlayerKind = 5;
constexpr int selectPlayerKind = 6;
constexpr int accountUpdateKind = 25;

RawBytes NameRequest(int kind, StringView name)
{
    // The length covers the two words, the name and the zeros: 8 + 42 + 2 = 52 bytes.
    return Words({kind, 52}) + LobbyBytes::Name(name) + Zeros(2);
}

/// The login screen of the program's front end, open, with the scripted service at the address of the settings.
class NOXLoginScreenTest : public NetworkFrontEndTest
{
protected:
    NOXLoginScreenTest()
    {
        Settings& settings = Settings::Get();
        settings.SetString(SettingKey::NoxServerAddress, u"127.0.0.1");
        // The client reads the address and port when a login starts, so a test may still change
        // them after this constructor.
        settings.SetInt(SettingKey::NoxServerPort, service.GetEndPoint().port);
        screen = static_cast<NOXLoginScreen*>(frontEnd.GetScreen(NOXLogin));
        frontEnd.OpenScreen(MainMenu);
        // OpenScreen names the screen to go to and Settle carries the change out, so each opening
        // is settled before the next step.
        Settle();
        frontEnd.OpenScreen(NOXLogin);
        Settle();
    }

    NOXLoginContentWindow& Page() { return screen->GetLoginPage(); }
    NOXClient& Client() { return network->GetLobbyClient(); }

    /// Types the account and the password into their entries, as the user does.
    void TypeLogin(StringView account, StringView password)
    {
        // The click gives the entry the keyboard. Typing adds to what the entry already holds, so
        // a test that typed before has to clear both entries first.
        Click(Page().GetAccountNameEntry());
        TypeText(account);
        Click(Page().GetPasswordEntry());
        TypeText(password);
        // The button's state follows the entries when a frame runs, so callers can check it
        // straight away.
        RunFrame();
    }

    /// Logs in by the Enter key, and the service grants it with these players.
    ScriptedLobby::Session& LogIn(std::initializer_list<StringView> players)
    {
        TypeLogin(u"ada", u"secret");
        TypeKey(Key::Enter);
        // The order is fixed: the key press connects, the service accepts and reads the request,
        // and the grant goes out before the players that depend on it.
        session.emplace(service.Accept());
        session->TakeRequest(loginKind);
        session->Tell(LobbyBytes::LoginAnswer(0));
        for (const StringView player : players)
            session->Tell(LobbyBytes::PlayerListChange(player, LobbyBytes::added));
        RunFrame();
        // The reference points into the optional and holds until the session is replaced or the
        // fixture ends.
        return *session;
    }

    ScriptedLobby service;
    std::optional<ScriptedLobby::Session> session;
    NOXLoginScreen* screen = nullptr;
};

TEST_F(NOXLoginScreenTest, LogsInByTheKeysShowsTheAccountsPlayersAndGoesOnAsTheChosenOne)
{
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Page().GetLoginButton().IsEnabled()) << "nothing typed";
    TypeLogin(u"a", u"s");
    EXPECT_TRUE(Page().GetLoginButton().IsEnabled()) << "a character each is enough";
    EXPECT_FALSE(Page().GetUsePlayerButton().IsVisible());
    // LogIn types its own account and password, which would otherwise be mixed with the single
    // characters left here.
    Page().GetAccountNameEntry().SetText({});
    Page().GetPasswordEntry().SetText({});

    LogIn({u"Ada", u"Bob"});
    EXPECT_TRUE(Client().IsLoggedIn());
    EXPECT_FALSE(Page().GetLoginButton().IsEnabled());
    ASSERT_TRUE(Page().GetUsePlayerButton().IsVisible());
    EXPECT_EQ(Page().GetPlayerList().GetSelectedName(), u"Ada");
    // The row of asterisks is as long as the password: six for secret.
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Online", "Account name", "Ada", "Bob", "******"}));
    EXPECT_THAT(GetDrawnTexts(), testing::Not(testing::Contains("secret"))) << "the password is masked";

    ClickRow(Page().GetPlayerList(), 1);
    // The same key that logged in now chooses a player, because the login is already granted.
    TypeKey(Key::Enter);
    EXPECT_THAT(session->TakeRequests(), ElementsAre(NameRequest(selectPlayerKind, u"Bob")));
    // No Settle has run, so the lobby is still the screen to open and not the current one.
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), NOXLobby);
    EXPECT_THAT(notices.windows, IsEmpty());
}

TEST_F(NOXLoginScreenTest, ARefusedLoginIsShownOnceAndKeepsWhatWasTyped)
{
    TypeLogin(u"ada", u"wrong");
    Page().GetLoginButton().PressFromCode();
    ScriptedLobby::Session refused = service.Accept();
    refused.TakeRequest(loginKind);
    // The client hangs up on a refusal, so it echoes nothing.
    refused.GetPeer().SendMessage(LobbyBytes::LoginAnswer(2));
    ASSERT_TRUE(PumpUntil([&] { return Client().GetConnectionState() == ClientConnectionState::Disconnected; }));
    Settle();
    EXPECT_THAT(notices.windows, ElementsAre(testing::HasSubstr("password")));
    // The flag marks a disconnection that should pass without a notice. A refusal must not leave
    // it set, or the next real loss would go unseen.
    EXPECT_FALSE(network->GetSessionSetup().lobbyDisconnectExpected);
    EXPECT_EQ(Page().GetAccountNameEntry().GetText(), u"ada");
    EXPECT_EQ(Page().GetPasswordEntry().GetText(), u"wrong");
    EXPECT_TRUE(Page().GetLoginButton().IsEnabled()) << "ready to try again";
    EXPECT_EQ(Settings::Get().GetString(SettingKey::NoxAccountName), u"");
}

TEST_F(NOXLoginScreenTest, WithNoServiceAnsweringTheLoginSaysSoAndTheScreenStays)
{
    {
        // The listener gets a port and gives it up at the end of the block, so the login then
        // meets a port where nobody listens.
        const RawListener probe;
        Settings::Get().SetInt(SettingKey::NoxServerPort, probe.GetEndPoint().port);
    }
    TypeLogin(u"ada", u"secret");
    Page().GetLoginButton().PressFromCode();
    // Each round also steps the front end, as the notice is what the loop waits for.
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return !notices.windows.empty();
    }));
    EXPECT_THAT(notices.windows, ElementsAre(testing::HasSubstr("online lobby")));
    Settle();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLogin);
    EXPECT_TRUE(Page().GetLoginButton().IsEnabled());
}

TEST_F(NOXLoginScreenTest, AServiceThatNeverAnswersTheLoginIsGivenUpAfterTheTimeOut)
{
    // Lives through the whole test: the connection is made, but no byte ever comes back.
    const RawListener silent;
    Settings::Get().SetInt(SettingKey::NoxServerPort, silent.GetEndPoint().port);
    TypeLogin(u"ada", u"secret");
    Page().GetLoginButton().PressFromCode();
    // Runs one second short of the limit: with a limit of N it advances N - 1 seconds, and the
    // single second after the loop reaches N.
    for (int second = 1; second < int(NOXClient::loginTimeOutSeconds); ++second)
    {
        AdvanceTime(1.0);
        network->Update();
    }
    EXPECT_THAT(notices.windows, IsEmpty()) << "not before its time";
    EXPECT_NE(Client().GetConnectionState(), ClientConnectionState::Disconnected);
    AdvanceTime(1.0);
    Step();
    EXPECT_EQ(Client().GetConnectionState(), ClientConnectionState::Disconnected);
    EXPECT_THAT(notices.windows, ElementsAre(testing::HasSubstr("online lobby")));
    Settle();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLogin);
    EXPECT_TRUE(Page().GetLoginButton().IsEnabled()) << "ready to try again";
}

TEST_F(NOXLoginScreenTest, BackLeavesTheServiceQuietlyAndSilencesNoLaterLoss)
{
    screen->GetTabWindow().GetCloseButton().PressFromCode();
    // With no connection there is no disconnection to use the flag up, so setting it here would
    // silence a later loss.
    EXPECT_FALSE(network->GetSessionSetup().lobbyDisconnectExpected) << "nothing was connected";
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), MainMenu);

    frontEnd.OpenScreen(NOXLogin);
    Settle();
    LogIn({u"Ada"});
    screen->GetTabWindow().GetCloseButton().PressFromCode();
    Settle();
    EXPECT_EQ(Client().GetConnectionState(), ClientConnectionState::Disconnected);
    // This time the flag had a disconnection to cover. It is cleared with it, and no notice was
    // shown.
    EXPECT_FALSE(network->GetSessionSetup().lobbyDisconnectExpected) << "spent on its own disconnection";
    EXPECT_THAT(notices.windows, IsEmpty());
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), MainMenu);
}

TEST_F(NOXLoginScreenTest, TheSavedAccountNameFillsTheFirstOpeningAndChangesOnlyOnASuccessfulLogin)
{
    Settings& settings = Settings::Get();
    settings.SetBool(SettingKey::NoxIsAccountNameSaved, true);
    settings.SetString(SettingKey::NoxAccountName, u"kept");
    // A page of its own is needed, since the fixture's page had its first opening in the
    // constructor, before the name was saved.
    NOXLoginContentWindow page(frontEnd, *network, ScreenTextEntryDef());
    page.OnTabOpened();
    EXPECT_EQ(page.GetAccountNameEntry().GetText(), u"kept");
    page.GetAccountNameEntry().SetText(u"typed");
    page.OnTabOpened();
    EXPECT_EQ(page.GetAccountNameEntry().GetText(), u"typed") << "only the first opening";

    // Logs in by the fixture's page. The name typed into the other page was not stored; the
    // granted login replaces kept with ada.
    LogIn({u"Ada"});
    EXPECT_EQ(settings.GetString(SettingKey::NoxAccountName), u"ada");
}

TEST_F(NOXLoginScreenTest, ARefreshKeepsTheSelectedRowWhereItCan)
{
    // Inside this test the name service means the session and hides the fixture's listener.
    ScriptedLobby::Session& service = LogIn({u"Ada", u"Bob", u"Cyd"});
    NOXPlayerList& list = Page().GetPlayerList();
    // Row 2 is Cyd. Without Bob the list ends at row 1, so the selection moves there and is Cyd
    // again; without Cyd it moves to row 0, Ada.
    list.SelectOnly(2);
    service.Tell(LobbyBytes::PlayerListChange(u"Bob", LobbyBytes::removed));
    EXPECT_EQ(list.GetSelectedName(), u"Cyd") << "past the end: the last";
    service.Tell(LobbyBytes::PlayerListChange(u"Cyd", LobbyBytes::removed));
    EXPECT_EQ(list.GetSelectedName(), u"Ada");
    service.Tell(LobbyBytes::PlayerListChange(u"Ada", LobbyBytes::removed));
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_FALSE(Page().GetUsePlayerButton().IsEnabled());
}

TEST_F(NOXLoginScreenTest, TheAccountDialogsSendTheirRequestsOnlyWhenTheirRulesHold)
{
    ScriptedLobby::Session& service = LogIn({u"Ada", u"Bob"});

    Page().GetAddPlayerButton().PressFromCode();
    auto& add = Page().GetAddPlayerDialog();
    ASSERT_TRUE(add.IsVisible());
    EXPECT_FALSE(add.GetAcceptButton().IsEnabled());
    // Twenty characters are typed and the last, a 0, is dropped.
    TypeText(u"Cyd45678901234567890");
    EXPECT_EQ(add.GetNameEntry().GetText(), u"Cyd4567890123456789") << "at most 19 characters";
    TypeKey(Key::Enter);
    EXPECT_FALSE(add.IsVisible());
    EXPECT_THAT(service.TakeRequests(), ElementsAre(NameRequest(addPlayerKind, u"Cyd4567890123456789")));
    // The dialog has closed by now, so the refusal is shown as a notice.
    service.Tell(LobbyBytes::AddPlayerAnswer(2));
    EXPECT_THAT(notices.windows, ElementsAre(testing::HasSubstr("already exists")));
    Page().GetAddPlayerButton().PressFromCode();
    EXPECT_EQ(add.GetNameEntry().GetText(), u"") << "empty on reopening";
    // Reopened just to look at its entry, and closed again before the typing meant for the next
    // dialog.
    add.Close();

    // The name to confirm is that of the selected row, here Bob.
    Page().GetPlayerList().SelectOnly(1);
    Page().GetRemovePlayerButton().PressFromCode();
    auto& remove = Page().GetRemovePlayerDialog();
    TypeText(u"bob");
    EXPECT_FALSE(remove.GetAcceptButton().IsEnabled()) << "the case counts";
    remove.GetConfirmNameEntry().SetText(u"Bob");
    RunFrame();
    ASSERT_TRUE(remove.GetAcceptButton().IsEnabled());
    TypeKey(Key::Enter);
    EXPECT_THAT(service.TakeRequests(), ElementsAre(NameRequest(removePlayerKind, u"Bob")));

    Page().GetManageAccountButton().PressFromCode();
    auto& manage = Page().GetManageAccountDialog();
    manage.GetPasswordEntry().SetText(u"Better");
    manage.GetConfirmPasswordEntry().SetText(u"better");
    RunFrame();
    EXPECT_FALSE(manage.GetChangePasswordButton().IsEnabled()) << "the case counts";
    // No address was entered, so this button has nothing to send.
    EXPECT_FALSE(manage.GetChangeEmailButton().IsEnabled());
    manage.GetConfirmPasswordEntry().SetText(u"Better");
    RunFrame();
    manage.GetChangePasswordButton().PressFromCode();
    EXPECT_FALSE(manage.IsVisible());
    // Two text fields of fixed size follow the two words: 21 and 101 characters of 2 bytes, so 8 +
    // 42 + 202 = 252. The second is empty, as only the password changes.
    EXPECT_THAT(service.TakeRequests(),
                ElementsAre(Words({accountUpdateKind, 252}) + TextField(u"Better", 21) + TextField({}, 101)));
    Page().GetManageAccountButton().PressFromCode();
    EXPECT_EQ(manage.GetPasswordEntry().GetText(), u"Better") << "kept on reopening";

    // A lost connection closes every dialog and hides what belongs to the login.
    service.GetPeer().Close();
    ASSERT_TRUE(PumpUntil([&] { return !manage.IsVisible(); }));
    EXPECT_FALSE(Page().GetPlayerList().IsVisible());
}

} // namespace
} // namespace Velk
