/*
 * Works the online lobby screen as a user would, with clicks and typed keys, while the test plays
 * the service. Each test logs in as Ada through EnterLobby, opens a tab, checks the exact request
 * that an action sends, and then tells the service's answer. Settle runs frames so that the answer
 * reaches the windows before they are read. Taking requests also empties them, so a request left
 * untaken would turn up in the next check.
 */
#include "engine/foundation/text/Utf.h"
#include "game/hud/chat/ChatWindow.h"
#include "game/hud/root/HUD.h"
#include "game/net/transport/connection/GameServer.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "tests/game/screens/online/OnlineLobbyTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using enum FrontEndScreenId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Kinds of request, found in the first two bytes of each, beside those that OnlineLobbyTest
// already names.
constexpr int addFriendKind = 14;
constexpr int joinGameKind = 18;
constexpr int listGamesKind = 20;

/// A game's host that takes every player who asks.
class WelcomingHost final : public GameServerImpl
{
public:
    void OnServerStopped() override {}
    // Every player is let in, so a refusal in the password test can come from the service alone.
    bool CanJoin(const Socket& /*connection*/, const JoiningPlayer& /*player*/) override { return true; }
    bool CanRejoin(const Socket& /*connection*/, PlayerNetworkId /*id*/) override { return false; }
    void OnCommandData(PlayerNetworkId /*sender*/, ByteSpan /*bytes*/) override {}
    void OnPlayerJoined(PlayerNetworkId /*id*/, const JoiningPlayer& /*player*/) override {}
    void OnPlayerDisconnected(PlayerNetworkId /*id*/) override {}
};

/// The pages of the online lobby screen, worked by the user's clicks and keys against the scripted service.
class OnlineLobbyPagesTest : public OnlineLobbyTest
{
protected:
    /// Room for the whole of the pages, which are laid out for a screen of 1024 by 768 at least.
    OnlineLobbyPagesTest()
    {
        // The order matters: the front end takes its area from the root window, which needs the
        // new screen size, and the lobby is opened last.
        devices.StartGraphics({1280, 800});
        frontEnd.SetArea(GetRoot().GetArea());
        EnterLobby();
    }

    // The tests use tab 1 for friends, 2 for hosting a new game, 4 for joining and 5 for the
    // hosting setup.
    void OpenTab(int index)
    {
        Click(screen->GetTabWindow().GetTabButton(index));
        Settle();
    }

    /// The request that the client sent last, which must be the only one since the last look.
    RawBytes TakeOnlyRequest()
    {
        std::vector<RawBytes> requests = Service().TakeRequests();
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. With no
        // request the result is empty bytes, so the caller's comparison fails without reading from
        // an empty vector.
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? RawBytes() : requests.back();
    }
};

TEST_F(OnlineLobbyPagesTest, AFriendsNewsReachesTheChatOfAGameInPlayWithTheSoundOfANotice)
{
    // Both tests that expect the line about Bob's login turn this setting on first.
    Settings::Get().SetBool(SettingKey::NoxShowFriendChanges, true);
    HUD& hud = HUD::Get();
    hud.CreateChildWindows(*game);
    // Drops the sounds of the setup, so that the notice found below belongs to Bob's news.
    TakeSounds();
    Service().Tell(PlayerInfoChange({.name = u"Bob", .channel = u"Trade"}, false));
    Settle();
    const TextList& lines = hud.GetWindow<ChatWindow>()->GetTextList();
    ASSERT_EQ(lines.GetItemCount(), 1);
    EXPECT_EQ(ToUtf8(lines.GetItem(0).text), "Your friend Bob logged in.");
    EXPECT_THAT(TakeSounds(), testing::Contains("UI_COMMON_DEFAULTNOTICE"));
    // The HUD is reached through HUD::Get() and not owned by the test, so the windows made here
    // are taken down here.
    hud.DestroyChildWindows();
}

TEST_F(OnlineLobbyPagesTest, AFriendIsAddedAndFollowedIntoTheirChannelAndTheChannelChangedAgain)
{
    Settings::Get().SetBool(SettingKey::NoxShowFriendChanges, true);
    Service().EnterChannel(u"General", {u"Ada"});
    OpenTab(1);
    NOXManageFriendsContentWindow& friends = screen->GetFriendsPage();
    Click(friends.GetAddFriendButton());
    TypeText(u"Bob");
    TypeKey(Key::Enter);
    EXPECT_EQ(TakeOnlyRequest(), Words({addFriendKind, 52}) + Name(u"Bob") + Zeros(2));
    // The service first accepts the request, then puts Bob in the list, then tells where he is.
    // The join button needs that last message, as it carries the channel.
    Service().Tell(AddFriendAnswer(0));
    Service().Tell(FriendListChange(u"Bob", added));
    Service().Tell(PlayerInfoChange({.name = u"Bob", .channel = u"Trade"}, false));
    Settle();
    EXPECT_THAT(notices.windows, ElementsAre(HasSubstr("friend")));
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Bob", "Chatting", "Trade"}));
    // Read while the friends tab is still open: the chat collects its lines even when another page
    // is shown.
    const std::span<const TextListItem> lines = screen->GetChatPage().GetChatMessageList().GetItems();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(ToUtf8(lines.back().text), "Your friend Bob logged in.") << "the chat tells of the friend who came";

    Click(friends.GetJoinFriendChannelButton());
    EXPECT_EQ(TakeOnlyRequest(), Words({joinChannelKind, 52}) + Name(u"Trade") + Zeros(2));
    // Moving takes two messages, leaving the old channel and then entering the new one. After them
    // the chat page is the open tab, though the click was made on the friends page.
    Service().Tell(ChannelLeft(u"General"));
    Service().EnterChannel(u"Trade", {u"Ada", u"Bob"});
    Settle();
    EXPECT_EQ(screen->GetTabWindow().GetCurrentContent(), &screen->GetChatPage());
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Trade", "Bob"}));

    NOXChatContentWindow& chat = screen->GetChatPage();
    Click(chat.GetChangeChannelButton());
    ASSERT_TRUE(chat.GetChangeChannelDialog().IsVisible());
    // The dialog's entry must have the focus on opening, as the name is typed without a click.
    EXPECT_TRUE(chat.GetChangeChannelDialog().GetChannelNameEntry().GetTextEntry().IsFocused());
    TypeText(u"Veterans");
    TypeKey(Key::Enter);
    EXPECT_EQ(TakeOnlyRequest(), Words({joinChannelKind, 52}) + Name(u"Veterans") + Zeros(2));
    Service().Tell(ChannelLeft(u"Trade"));
    Service().EnterChannel(u"Veterans", {u"Ada"});
    Settle();
    EXPECT_EQ(Client().GetChannel(), u"Veterans");
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Veterans"));
    EXPECT_FALSE(chat.GetChangeChannelDialog().IsVisible());
}

TEST_F(OnlineLobbyPagesTest, AWhisperThatArrivesInTheChatIsAnsweredByAReply)
{
    constexpr int chatKind = 13;
    constexpr int receivedWhisper = 6;
    constexpr int toOnePlayer = 2;
    Service().EnterChannel(u"General", {u"Ada"});
    Service().Tell(LobbyBytes::ChatLine(u"Zed", u"psst", receivedWhisper));
    Settle();
    const std::span<const TextListItem> lines = screen->GetChatPage().GetChatMessageList().GetItems();
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(ToUtf8(lines.back().text), HasSubstr("psst"));

    // The reply names nobody: it goes to Zed, who whispered last. The request carries his name and
    // the text without the /r.
    TypeText(u"/r yes");
    TypeKey(Key::Enter);
    EXPECT_EQ(TakeOnlyRequest(), Words({chatKind, 456}) + TextField(u"yes", 201) + Name(u"Zed") + Words({toOnePlayer}));
}

TEST_F(OnlineLobbyPagesTest, APasswordGameIsRefusedWithAWrongPasswordAndJoinedWithTheRightOne)
{
    // Declared before the server that is given it, so it is destroyed after it.
    WelcomingHost hostCallbacks;
    GameServer host(hostCallbacks);
    ASSERT_TRUE(host.Start(u"Locked", 0, {}));
    OpenTab(4);
    // Opening the tab asks for the list. Once the list arrives, its first game is selected by
    // itself, and that sends another request of the same kind for the game's record.
    EXPECT_EQ(TakeRequestKinds(), std::vector<int>{listGamesKind});
    Service().ListGames({{.name = u"Open"}, {.name = u"Locked", .password = u"swordfish"}});
    Settle();
    EXPECT_EQ(TakeRequestKinds(), std::vector<int>{listGamesKind}) << "the record of the first game, selected";

    NOXJoinGameContentWindow& page = screen->GetJoinGamePage();
    ClickRow(page.GetGameList(), 1);
    EXPECT_EQ(TakeRequestKinds(), std::vector<int>{listGamesKind}) << "the selected game's record, anew";
    // Tries one password from the click to the request. The password is sent as typed, right or
    // wrong, since judging it is the service's part. The exact match also shows that the second
    // try does not still hold the text of the first.
    const auto joinWith = [&](StringView password) {
        Click(page.GetJoinGameButton());
        EXPECT_TRUE(page.GetPasswordDialog().IsVisible());
        EXPECT_THAT(Service().TakeRequests(), IsEmpty()) << "not before the password";
        TypeText(password);
        TypeKey(Key::Enter);
        EXPECT_EQ(TakeOnlyRequest(), Words({joinGameKind, 92}) + Name(u"Locked") + Name(password));
    };

    joinWith(u"guess");
    // Answer 2 refuses the join with a notice about the password and leaves the lobby screen open;
    // answer 0, further down, accepts it.
    Service().Tell(JoinAnswer(2, false));
    Settle();
    EXPECT_THAT(notices.windows, ElementsAre(HasSubstr("password")));
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLobby);

    joinWith(u"swordfish");
    Service().Tell(JoinAnswer(0, false));
    const EndPoint hostEnd = {host.GetPort(), GetLocalHostAddress()};
    Service().Tell(ConnectToHost(u"Locked", false, hostEnd, hostEnd));
    // Host and client run in this one thread, so each turn must update both, or the connection
    // would never be completed.
    ASSERT_TRUE(PumpUntil([&] {
        host.Update();
        Step();
        return frontEnd.GetCurrentScreenId() == NOXGameLobby;
    }));
    EXPECT_EQ(notices.windows.size(), 1u) << "no second refusal";
    host.Stop();
}

TEST_F(OnlineLobbyPagesTest, ASelectedGameShowsTheSettingsThatTheServiceSendsForIt)
{
    OpenTab(4);
    TakeRequestKinds();
    // Duel is listed with 1 player and 3 open places, and the later answer says 2 and 0, so the
    // values checked can come from the answer alone.
    Service().ListGames({{.name = u"Open"}, {.name = u"Duel", .summary = {.humanCount = 1, .availableCount = 3}}});
    Service().AnswerGameQuery(u"Open", {});
    NOXJoinGameContentWindow& page = screen->GetJoinGamePage();
    ClickRow(page.GetGameList(), 1);
    Service().AnswerGameQuery(u"Duel", {.humanCount = 2, .aiCount = 5, .availableCount = 0});
    Settle();

    ASSERT_EQ(page.GetGameList().GetItemCount(), 2) << "the answer changes the one game, and lists nothing";
    const std::vector<std::string> texts = GetDrawnTexts();
    // Finds a value as the text drawn right after its label, so it depends on the order of
    // drawing. A label that is missing or drawn last gives an empty string, which matches none of
    // the expected values.
    const auto valueOf = [&](std::string_view label) {
        const auto found = std::ranges::find(texts, label);
        return found != texts.end() && std::next(found) != texts.end() ? *std::next(found) : std::string();
    };
    EXPECT_EQ(valueOf("Players"), "2");
    EXPECT_EQ(valueOf("Computer players"), "5");
    EXPECT_EQ(valueOf("Open places"), "0");
}

TEST_F(OnlineLobbyPagesTest, TheRelayChosenOnTheHostingSetupPageGoesIntoTheNextHostRequest)
{
    OpenTab(5);
    // The fixture set this option to false, so the 1 found in the request below comes from this
    // click.
    Click(screen->GetHostSetupPage().GetHostGameOnProxyServerCheckBox());
    EXPECT_TRUE(Settings::Get().GetBool(SettingKey::NoxHostGameOnProxyServer));

    OpenTab(2);
    NOXHostNewGameContentWindow& page = screen->GetHostNewGamePage();
    page.GetEntryWindow().GetGameNameEntry().SetText(u"Duel");
    RunFrame();
    // Drops what opening the tabs sent, so the host request is looked for among new ones.
    Service().TakeRequests();
    page.GetHostButton().PressFromCode();
    const RawBytes request = Service().TakeRequest(hostGameKind);
    // Guards the read of byte 8 below.
    ASSERT_GT(request.size(), 8u);
    EXPECT_EQ(request[8], 1) << "the game is to be relayed by the service";
}

} // namespace
} // namespace Velk
