/*
 * Checks the client's connection to the service, its login and what it remembers of players,
 * friends, channels and games. Calls on the client become requests, while messages of the service
 * update its state and raise events, which the recording user keeps as texts until they are taken.
 * The fixture has already connected, so a test that needs another start disconnects first. When
 * the connection ends, the state goes with it.
 */
#include "game/net/transport/lobby/NOXClient.h"
#include "tests/game/net/transport/lobby/LobbyTest.h"

#include <cerrno>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using NOXClientTest = LobbyTest;

// A request that carries one name: 8 bytes of header, 42 for 20 characters of two bytes with their
// terminator, and 2 of filler make 52.
RawBytes NameRequest(int kind, StringView name)
{
    return Words({kind, 52}) + Name(name) + Zeros(2);
}

TEST_F(NOXClientTest, SendsItsVersionFirstEvenBeforeEarlierRequests)
{
    client.Disconnect();
    EXPECT_EQ(client.GetStatusText(), u"Disconnected");
    user.TakeEvents();

    client.Connect(lobby.GetEndPoint());
    ASSERT_EQ(client.GetStatusText(), u"Connecting");
    client.AddFriend(u"Bob");
    // Of the requests made early, adding a friend waits for the connection; this one and the four
    // after it are dropped.
    client.JoinChannel(u"Dropped");
    client.ChangeAccount(u"dropped", {});
    client.SendProxyJoin(u"Dropped", {});
    client.SendCommandData({});
    client.DropProxyPlayer(1);

    EXPECT_THAT(lobby.Accept().TakeRequests(), ElementsAre(NameRequest(14, u"Bob")));
    EXPECT_THAT(user.TakeEvents(),
                ElementsAre("connecting 127.0.0.1:" + std::to_string(lobby.GetEndPoint().port), "connected"));
    EXPECT_EQ(client.GetStatusText(), u"Account:  SelectedPlayer:  ChatChannel:  GameStatus:None");
}

TEST_F(NOXClientTest, NoRequestOutlivesAFailedAttemptOrIsKeptWhileDisconnected)
{
    client.Disconnect();
    const DeadPort deadPort;
    client.Connect(deadPort.GetEndPoint());
    // This waits for a connection that never comes about, so it has to be dropped with the attempt
    // and not be sent on the next connection.
    client.Login(u"ada", u"secret");
    ASSERT_TRUE(PumpUntil([&] { return !client.GetSocket(); }));
    EXPECT_THAT(user.TakeEvents().back(), StartsWith("disconnected " + std::to_string(ECONNREFUSED)));

    // With no attempt under way, calls are dropped at once: they raise no event and leave login
    // state and game status alone.
    client.Login(u"ada", u"secret");
    client.HostCustomGame({});
    client.JoinCustomGame(u"Duel", {});
    EXPECT_THAT(user.TakeEvents(), IsEmpty());
    EXPECT_EQ(client.GetLoginState(), LobbyLoginState::NotLoggedIn);
    EXPECT_EQ(client.GetGameStatus(), LobbyGameStatus::None);
    EXPECT_THAT(Connect(user).TakeRequests(), IsEmpty());
}

TEST_F(NOXClientTest, HangsUpOnceWhenItsVersionIsRefused)
{
    // Both messages go out in one piece, so the login answer can already be waiting when the
    // client hangs up; it must be ignored all the same.
    session.GetPeer().SendBytes(Framed(WrongVersion()) + Framed(LoginAnswer(0)));
    ASSERT_TRUE(session.GetPeer().WaitForClose());
    EXPECT_THAT(user.TakeEvents(), ElementsAre("wrong version", "disconnected 0 ''"));
    EXPECT_FALSE(client.IsLoggedIn());
}

TEST_F(NOXClientTest, EchoesAKeepAliveBitForBit)
{
    // 0x7FA00001 is a signalling NaN: passing it through a floating-point variable can set its
    // quiet bit and change the echo, so the value has to be kept as raw bits.
    for (const RawBytes& value : {FloatWord(1.5f), Words({0x7FA00001})})
    {
        EXPECT_THAT(Hear(Words({26, 12}) + value), IsEmpty());
        EXPECT_THAT(session.TakeRequests(), ElementsAre(Words({22, 12}) + value));
    }
}

TEST_F(NOXClientTest, LogsInAndNamesThePlayerMeanwhile)
{
    Settings& settings = Settings::Get();
    const DynamicString ownName = settings.GetPlayerName();
    // From here on the settings give the account's name while the client is logged in, and the
    // player's own name otherwise.
    settings.SetOnlineAccount(&client);

    client.Login(u"ada", u"secret");
    const int localPort = session.GetPeer().GetRemoteEndPoint().port;
    // The request names the client's own end of the connection, which the peer sees as its remote
    // end. Three words, 4 bytes of address and two names of 42 make 100.
    EXPECT_THAT(session.TakeRequests(),
                ElementsAre(Words({2, 100, localPort}) + Octets({127, 0, 0, 1}) + Name(u"ada") + Name(u"secret")));
    EXPECT_THAT(user.TakeEvents(), ElementsAre("logging in ada"));
    EXPECT_EQ(client.GetLoginState(), LobbyLoginState::LoggingIn);
    EXPECT_EQ(ownName, settings.GetPlayerName());

    EXPECT_THAT(Hear(LoginAnswer(4)), ElementsAre("login 4"));
    EXPECT_EQ(client.GetLoginState(), LobbyLoginState::NotLoggedIn);
    EXPECT_THAT(client.GetAccountName(), IsEmpty());

    client.Login(u"ada", u"secret");
    EXPECT_THAT(Hear(LoginAnswer(0)), ElementsAre("login 0"));
    EXPECT_EQ(settings.GetPlayerName(), u"ada");

    client.Disconnect();
    EXPECT_EQ(ownName, settings.GetPlayerName());
    // The settings would otherwise keep a pointer to a client that goes away with the fixture.
    settings.SetOnlineAccount(nullptr);
}

TEST_F(NOXClientTest, RequestsChangeNothingAndTravelCutToTheirFields)
{
    client.AddPlayer(u"abcdefghijklmnopqrstuvwxy");
    client.RemovePlayer(u"Old");
    client.SelectPlayer(u"Ada");
    client.JoinChannel(u"General");
    client.SendChatMessage(std::u16string(250, u'\x416'), u"Bob", LobbyChatAudience::Whisper);
    client.AddFriend(u"Bob");
    client.RemoveFriend(u"Cy");
    client.RequestPlayerInfo(u"Di");
    client.ChangeAccount(u"sesame", u"ada@example.org");
    client.LeaveLobby();

    // Cut texts still leave room for a terminator: 25 letters become 20 in a field of 21, and 250
    // become 200 in a field of 201. The chat frame is thus 8 + 402 + 42 + 4 = 456 bytes.
    const RawBytes expected[] = {
        NameRequest(4, u"abcdefghijklmnopqrst"),
        NameRequest(5, u"Old"),
        NameRequest(6, u"Ada"),
        NameRequest(12, u"General"),
        Words({13, 456}) + TextField(std::u16string(200, u'\x416'), 201) + Name(u"Bob") + Words({2}),
        NameRequest(14, u"Bob"),
        NameRequest(15, u"Cy"),
        NameRequest(23, u"Di"),
        Words({25, 252}) + Name(u"sesame") + TextField(u"ada@example.org", 101),
        Words({8, 8}),
    };
    EXPECT_THAT(session.TakeRequests(), ElementsAreArray(expected));
    // The client waits for the service's answers, so no event, name or channel appears before one
    // comes.
    EXPECT_THAT(user.TakeEvents(), IsEmpty());
    EXPECT_EQ(client.GetStatusText(), u"Account:  SelectedPlayer:  ChatChannel:  GameStatus:None");
}

TEST_F(NOXClientTest, EachAnswerRaisesItsEventOnlyWhenItIsWhole)
{
    // The rows share one client, so their order matters: the settings of Duel need the game that
    // the row above adds, and the old info in the change of Bob is empty because the answer before
    // it isn't remembered.
    const struct
    {
        RawBytes message;
        const char* event;
    } cases[] = {
        {LoginAnswer(77), "login 77"},
        {AddPlayerAnswer(3), "add player 3"},
        {PlayerListChange(u"Ada", added), "players"},
        {SelectedPlayer(u"Ada"), "selected 'Ada'"},
        {AddFriendAnswer(5), "add friend 5"},
        {FriendListChange(u"Bob", added), "friends"},
        {Words({9, 8}), "search ended"},
        {Words({10, 12, 41}), "setting up 41"},
        {Words({11, 12, 42}), "waiting 42"},
        {Words({12, 12, 43}), "notice 43"},
        {ChannelLeft(u"Help"), "left Help"},
        {ChannelJoined(u"General"), "entered General"},
        {ChannelMemberChange(u"Bob", added), "member 'Bob' joined=1"},
        {ChatLine(u"Bob", u"hi there", 6), "chat 6 Bob: hi there"},
        {Words({17, 8}), "match ended"},
        {GameListChange({.name = u"Duel"}, added), "games"},
        {GameSettingsChange(u"Duel", {}), "settings of Duel at 0"},
        {HostAnswer(1, true), "host 1 proxy=1"},
        {JoinAnswer(5, true), "join 5 friend=1"},
        {ConnectToHost(u"Duel", true, {6112, {203, 0, 113, 9}}, {6113, {192, 168, 0, 7}}),
         "connect to Duel proxy=1 203.0.113.9:6112 192.168.0.7:6113"},
        {PlayerInfoAnswer({.name = u"Bob"}), "info 'Bob' InChatLobby"},
        {PlayerInfoChange({.name = u"Bob"}, true), "info '' NotLoggedIn -> 'Bob' InChatLobby initial=1"},
        {ProxyJoinRequest(9, u"Bob", true), "can join 9 Bob friend=1 5 6 7"},
        {ProxyJoinAnswer(9, u"Duel", 2), "answer 2 for 9 Duel"},
        {CommandData({}), "command"},
        {ProxyDropped(), "dropped"},
        {ProxyPlayerLeft(9), "player left 9"},
    };

    for (const auto& answer : cases)
    {
        SCOPED_TRACE(answer.event);
        // For the frame {9, 8}, the cut leaves 7 bytes that claim 8. Lowering the size, whose low
        // byte is at offset 4, makes them claim 7, which is less than a header. Neither may raise
        // an event or spoil the whole message that comes next.
        RawBytes cut = answer.message;
        cut.pop_back();
        EXPECT_THAT(Hear(cut), IsEmpty()) << "Its size exceeds its frame.";
        --cut[4];
        EXPECT_THAT(Hear(cut), IsEmpty()) << "It is shorter than its kind needs.";
        EXPECT_THAT(Hear(answer.message), ElementsAre(answer.event));
    }
}

TEST_F(NOXClientTest, IgnoresUnknownKindsAndSurplusBytesAndEndsTextsInTheirFields)
{
    for (const int kind : {0, 2, 29, 99, 105, -1})
        EXPECT_THAT(Hear(Message(kind, Zeros(500))), IsEmpty()) << kind;
    EXPECT_THAT(session.TakeRequests(), IsEmpty());

    EXPECT_THAT(Hear(Message(13, Name(u"General") + Octets({0xCC, 0xCC}))), ElementsAre("entered General"));
    // The 21 letters fill the name's field and leave no terminator, so the client has to end the
    // text at 20 by itself; likewise 201 and 200.
    EXPECT_THAT(Hear(ChatLine(std::u16string(21, u's'), std::u16string(201, u't'), 1)),
                ElementsAre("chat 1 " + std::string(20, 's') + ": " + std::string(200, 't')));
}

TEST_F(NOXClientTest, KeepsPlayersAndFriendsAsTheServiceListsThem)
{
    // A silent addition changes the list without an event, and removing an unknown name does
    // neither. The list is sorted, so Ada comes before Zed.
    EXPECT_THAT(Hear(PlayerListChange(u"Zed", addedSilently)), IsEmpty());
    EXPECT_THAT(Hear(PlayerListChange(u"Ada", added)), ElementsAre("players"));
    EXPECT_THAT(Hear(PlayerListChange(u"Bob", removed)), IsEmpty());
    EXPECT_THAT(client.GetPlayers(), ElementsAre(u"Ada", u"Zed"));

    session.Tell(FriendListChange(u"Cy", addedSilently));
    session.Tell(FriendListChange(u"Bob", added));
    EXPECT_THAT(Hear(FriendListChange(u"Cy", removed)), ElementsAre("friends"));
    EXPECT_THAT(client.GetFriends(), ElementsAre(u"Bob"));
    EXPECT_TRUE(client.IsFriend(u"Bob"));
    EXPECT_FALSE(client.IsFriend(u"bob"));
}

TEST_F(NOXClientTest, FollowsTheChannelAndItsMembers)
{
    LogIn();
    session.EnterChannel(u"General", {u"Cy", u"Ada", u"Bob"});
    EXPECT_THAT(user.TakeEvents(), ElementsAre("entered General", "member 'Bob' joined=1"));
    EXPECT_EQ(client.GetStatusText(), u"Account:ada  SelectedPlayer:Ada  ChatChannel:General  GameStatus:None");

    EXPECT_THAT(Hear(ChannelMemberChange(u"Bob", removed)), ElementsAre("member 'Bob' joined=0"));
    EXPECT_THAT(client.GetChannelMembers(), ElementsAre(u"Ada", u"Cy"));

    // The empty name stands for the whole list, which is emptied with the channel.
    EXPECT_THAT(Hear(ChannelLeft(u"General")), ElementsAre("left General", "member '' joined=0"));
    EXPECT_THAT(client.GetChannel(), IsEmpty());
    EXPECT_THAT(client.GetChannelMembers(), IsEmpty());
}

TEST_F(NOXClientTest, CachesAnnouncedPlayersButNotAnswers)
{
    session.Tell(PlayerInfoAnswer({.name = u"Bob"}));
    EXPECT_EQ(client.FindPlayerInfo(u"Bob"), nullptr);

    session.Tell(PlayerInfoChange({.name = u"Bob", .gameName = u"Duel"}, true));
    // A player who isn't logged in has that status even with a game named. For one who is, a game
    // means InGameLobby, and the started flag turns that into InStartedGame.
    session.Tell(PlayerInfoChange({.name = u"Cy", .isLoggedIn = false, .gameName = u"Duel"}, true));
    EXPECT_THAT(Hear(PlayerInfoChange({u"Bob", true, u"General", 0.25f, u"Duel", true, Words({7, 8, 9})}, false)),
                ElementsAre("info 'Bob' InGameLobby -> 'Bob' InStartedGame initial=0"));

    EXPECT_THAT(client.FindPlayerInfo(u"Bob"),
                testing::Pointee(NOXPlayerInfo{u"Bob", true, u"General", 0.25f, u"Duel", true, {7, 8, 9}}));
    EXPECT_EQ(client.FindPlayerInfo(u"Cy")->GetStatus(), NOXPlayerInfoStatus::NotLoggedIn);
    EXPECT_EQ(client.FindPlayerInfo(u"bob"), nullptr);
}

TEST_F(NOXClientTest, NoListGrowsBeyondItsBound)
{
    // Sends 4097 different names, one more than the largest bound, so that every list overflows.
    for (int i = 0; i <= 4096; ++i)
    {
        const DynamicString name = Format("%04d", i);
        session.GetPeer().SendBytes(
            Framed(PlayerListChange(name, addedSilently)) + Framed(FriendListChange(name, addedSilently)) +
            Framed(ChannelMemberChange(name, addedSilently)) + Framed(GameListChange({.name = name}, addedSilently)) +
            Framed(PlayerInfoChange({.name = name}, true)));
    }
    EXPECT_THAT(session.TakeRequests(), IsEmpty());

    EXPECT_THAT(Hear(FriendListChange(u"Late", added)), IsEmpty());
    // A full game list still raises its event, unlike the friends, though nothing is added.
    EXPECT_THAT(Hear(GameListChange({.name = u"Late"}, added)), ElementsAre("games"));
    EXPECT_THAT(client.GetPlayers(), SizeIs(10));
    EXPECT_THAT(client.GetFriends(), SizeIs(100));
    EXPECT_THAT(client.GetChannelMembers(), SizeIs(4096));
    EXPECT_THAT(client.GetCustomGames(), SizeIs(4096));
    // Names 0 to 4095 fill the 4096 places; a later one is turned away and pushes out no other.
    EXPECT_NE(client.FindPlayerInfo(u"4095"), nullptr);
    EXPECT_EQ(client.FindPlayerInfo(u"4096"), nullptr);
}

TEST_F(NOXClientTest, LosingTheServiceForgetsEverythingInOrder)
{
    LogIn();
    session.EnterChannel(u"General", {u"Ada"});
    session.ListGames({{.name = u"Duel"}});
    session.Tell(FriendListChange(u"Bob", added));
    session.Tell(PlayerInfoChange({.name = u"Bob"}, true));
    session.Tell(Status(1, 300, 20, 10));
    client.JoinCustomGame(u"Duel", {});
    EXPECT_THAT((std::vector{client.GetUserCount(), client.GetGamesAvailableCount(), client.GetGamesStartedCount()}),
                ElementsAre(300, 20, 10));
    user.TakeEvents();

    session.GetPeer().Abort();
    ASSERT_TRUE(PumpUntil([&] { return !client.IsConnected(); }));
    // The game list is emptied without an event, and the disconnection is reported last, after the
    // lists.
    EXPECT_THAT(user.TakeEvents(), ElementsAre("selected ''", "players", "friends", "left General",
                                               "member '' joined=0", "disconnected 0 ''"));

    const ScriptedLobby::Session next = Connect(user);
    EXPECT_EQ(client.GetStatusText(), u"Account:  SelectedPlayer:  ChatChannel:  GameStatus:None");
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_THAT(client.GetCustomGames(), IsEmpty());
    EXPECT_EQ(client.FindPlayerInfo(u"Bob"), nullptr);
    EXPECT_EQ(client.GetHostCapability(), HostCapability::Unknown);
    EXPECT_EQ(client.GetUserCount() + client.GetGamesAvailableCount() + client.GetGamesStartedCount(), 0);
}

TEST_F(NOXClientTest, AnEventMayDisconnect)
{
    session.EnterChannel(u"General", {u"Ada"});
    user.TakeEvents();
    // The client is told to disconnect from within its own event, and again by the events that
    // follow, yet it reports one disconnection.
    user.onEvent = [&](std::string_view) { client.Disconnect(); };

    // Both messages go out together, but the second must not be handled once the first has led to
    // a disconnection.
    session.GetPeer().SendBytes(Framed(ChannelLeft(u"General")) + Framed(ChannelJoined(u"Help")));
    ASSERT_TRUE(session.GetPeer().WaitForClose());
    EXPECT_THAT(user.TakeEvents(), ElementsAre("left General", "member '' joined=0", "disconnected 0 ''"));
}

} // namespace
} // namespace Velk
