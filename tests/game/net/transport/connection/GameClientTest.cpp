/*
 * Plays the server's side of the game connection by hand and checks what the client sends, what it
 * reports to the game and what it remembers. Most tests open with Connect, which takes the client
 * through the hello and the request for the game's information, and then pass messages with Tell.
 * What the game hears collects in the guest's events and commands, and TakeEvents empties the list
 * of events, so each check covers what came since the last one. Messages that the client sends
 * must be taken in the order in which they were sent.
 */
#include "game/net/transport/connection/GameClient.h"
#include "game/net/transport/connection/GameRelay.h"
#include "tests/game/net/transport/connection/GameBytes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/network/RawPeer.h"
#include "tests/support/network/RecordingGame.h"

#include <cerrno>
#include <chrono>
#include <string>

namespace Velk
{
namespace
{

using namespace std::chrono_literals;
using enum ClientConnectionState;
using testing::ElementsAre;
using testing::IsEmpty;

// The flag and the numbers 5, 6 and 7 are those that JoinRequestBytes writes, so a join by this
// player can be compared with it byte for byte.
const JoiningPlayer ada = {u"Ada", true, 5, 6, 7};

// A relay that keeps the one call of interest as text and does nothing on its own events.
class RecordingRelay final : public GameRelay
{
public:
    RecordingRelay() : GameRelay(u"Relay") {}

    void SendProxyJoin(StringView gameName, const JoiningPlayer& player) override
    {
        // Puts both arguments into one string, so a single comparison shows that the player and
        // the game's name arrived.
        request = Format("%s joins %s", player.name, gameName);
    }

    DynamicString request;

private:
    void OnConnected() override {}
    void OnDisconnected(int, StringView) override {}
    void OnReceive(ByteSpan) override {}
};

class GameClientTest : public EngineTest
{
protected:
    /// The server's end of a connection on which the client has said hello.
    RawPeer Call(Client& endPoint)
    {
        // The hello is taken here, so the next message that a test reads from this peer is one
        // sent after it.
        endPoint.Connect(listener.GetEndPoint());
        RawPeer server = listener.Accept();
        EXPECT_EQ(server.TakeMessage(), HelloBytes());
        return server;
    }

    RawPeer Connect()
    {
        RawPeer server = Call(client.GetPrivateEndPoint());
        // The right answer makes the client ask for the game's information at once: type 3, 12
        // bytes long, with the version 14 that JoinRequestBytes also uses.
        server.SendMessage(HelloAnswerBytes());
        EXPECT_EQ(server.TakeMessage(), Words({3, 12, 14}));
        // Expects "connected" to be the only event. A test that connects a second time must
        // therefore empty the list first.
        EXPECT_THAT(guest.TakeEvents(), ElementsAre("connected"));
        return server;
    }

    /// Returns once the client has dealt with the message, which the echo of a ping behind it shows.
    static void Tell(RawPeer& server, const RawBytes& message)
    {
        // The last word is a signalling NaN, whose bits may change when it is handled as a float.
        // The echo is equal only if the client returns the bytes as they came.
        const RawBytes pingWithNaN = Words({0, 12, 0x7FA00001});
        server.SendMessage(message);
        server.SendMessage(pingWithNaN);
        // Messages on one connection keep their order, so the echo also proves that the client
        // sent nothing in reply to the message itself: a reply would be taken here first.
        EXPECT_EQ(server.TakeMessage(), pingWithNaN);
    }

    bool WaitFor(ClientConnectionState state) const
    {
        return PumpUntil([&] { return client.GetConnectionState() == state; });
    }

    DynamicString GetConnectedText(int id) const
    {
        // Names the listener's port, so it fits a connection made to the listener, whether by the
        // client or by a relay.
        return Format("PlayerId:%d  ConnectedTo:127.0.0.1:%d", id, listener.GetEndPoint().port);
    }

    RawListener listener;
    RecordingGuest guest;
    // The same client that reports to the guest, under a shorter name.
    GameClient& client = guest.client;
};

TEST_F(GameClientTest, LearnsOfTheGameJoinsAndExchangesCommands)
{
    RawPeer server = Connect();
    Tell(server, GameInfoBytes(u"Duel", true));
    EXPECT_EQ(client.GetGameInfo().gameName, u"Duel");
    EXPECT_TRUE(client.GetGameInfo().hasPassword);
    EXPECT_EQ(client.GetGameInfo().maxPlayers, 10);

    // The password's field has 21 places with one for the end, so only the first twenty characters
    // travel. The game's name is not among the expected bytes.
    client.SendJoinRequest(u"01234567890123456789-and more", u"Duel", 7001, ada);
    EXPECT_EQ(server.TakeMessage(), JoinRequestBytes(u"01234567890123456789", u"Ada"));
    EXPECT_EQ(client.GetJoinState(), GameClientJoinState::JoinRequested);
    Tell(server, JoinAnswerBytes(0, 3));
    EXPECT_EQ(client.GetJoinState(), GameClientJoinState::Joined);
    EXPECT_EQ(client.GetStatusText(), GetConnectedText(3));

    client.SendCommandData(Octets({8}));
    EXPECT_EQ(server.TakeMessage(), CommandBytes(8));
    Tell(server, CommandBytes(9));
    EXPECT_THAT(guest.commands, ElementsAre(Octets({9})));
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("game info", "answer 0", "command"));
}

// A seat has two secrets, one to show to the successor and one to show to the backup. The test
// loses two connections in turn to see that both secrets outlive them.
TEST_F(GameClientTest, ARejoinShowsTheSecretOfTheLastJoinForTheServerThatTookOverAndIsSentOnlyWhileNotJoined)
{
    RawPeer lost = Connect();
    client.SendJoinRequest({}, u"Duel", 7001, ada);
    lost.TakeMessage();
    Tell(lost, JoinAnswerBytes(0, 4, SecretBytes(9, 3), SecretBytes(8, 2)));
    // The list always has room for ten seats of 20 bytes, an id and four words of secret: 8 + 10 *
    // 20 = 208. Two seats are filled here, and eight stay zero.
    const RawBytes seats = Words({6, 208, 4}) + SecretBytes(9, 3) + Words({5}) + SecretBytes(1, 2) + Zeros(8 * 20);
    Tell(lost, seats);
    Tell(lost, Words({7, 20, 5, 7005}) + Octets({10, 0, 0, 5}));
    lost.Abort();
    ASSERT_TRUE(WaitFor(Disconnected));
    EXPECT_EQ(client.GetSeatsToHold()[1], (HeldSeat{5, {1, 2, 2, 2}})) << "kept for the migration";
    EXPECT_EQ(client.GetBackupServer().playerNetworkId, 5);
    EXPECT_EQ(client.GetBackupServer().endPoint, (EndPoint{7005, {10, 0, 0, 5}}));
    // Without this, the "disconnected" of the lost server would fail the check inside the next
    // Connect.
    guest.TakeEvents();

    RawPeer backup = Connect();
    // True asks for the backup's secret, 8 2 2 2, and false further down for the successor's, 9 3
    // 3 3.
    client.SendJoinByPlayerId(4, 7002, true);
    EXPECT_EQ(backup.TakeMessage(), RejoinRequestBytes(4, SecretBytes(8, 2)));
    backup.Abort();
    ASSERT_TRUE(WaitFor(Disconnected));
    guest.TakeEvents();

    RawPeer server = Connect();
    client.SendJoinByPlayerId(4, 7002, false);
    // Must send nothing while the request for seat 4 is pending. The id stays 4, and a second
    // request would be taken in place of the ping's echo in the next Tell.
    client.SendJoinByPlayerId(5, 7002, false);
    EXPECT_EQ(server.TakeMessage(), RejoinRequestBytes(4, SecretBytes(9, 3)));
    EXPECT_EQ(client.GetPlayerNetworkId(), 4);

    // Any result but 0 refuses; here it gives up the id that the request had set.
    Tell(server, JoinAnswerBytes(77));
    EXPECT_EQ(client.GetJoinState(), GameClientJoinState::NotJoined);
    EXPECT_EQ(client.GetPlayerNetworkId(), 0);

    // A new session forgets them all.
    client.SendJoinRequest({}, u"Duel", 7001, ada);
    EXPECT_EQ(client.GetSeatsToHold(), HeldSeats());
    EXPECT_EQ(client.GetBackupServer().playerNetworkId, invalidPlayerNetworkId);
}

TEST_F(GameClientTest, TheGameHearsOfALostServerBeforeTheClientForgetsIt)
{
    RawPeer server = Connect();
    Tell(server, GameInfoBytes(u"Duel", false));
    Tell(server, JoinAnswerBytes(0, 3));
    PlayerNetworkId idDuringEvent = 0;
    // Set only after the answers are dealt with, so the handler runs for the disconnection alone
    // and notes the id that the game can still read at that moment.
    guest.onEvent = [&](std::string_view) { idDuringEvent = client.GetPlayerNetworkId(); };

    server.Abort();
    ASSERT_TRUE(WaitFor(Disconnected));
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("game info", "answer 0", "disconnected 0"));
    EXPECT_EQ(idDuringEvent, 3);
    EXPECT_EQ(client.GetPlayerNetworkId(), 0);
    EXPECT_EQ(client.GetJoinState(), GameClientJoinState::NotJoined);
    EXPECT_FALSE(client.HasGameInfo());
    EXPECT_EQ(client.GetStatusText(), u"Disconnected");
}

TEST_F(GameClientTest, APeerThatTheServerDroppedKnowsItUntilItAsksForASeatAgain)
{
    RawPeer server = Connect();
    Tell(server, JoinAnswerBytes(0, 3));
    // The message names the player it is about, and only the client's own id, 3, sets the flag. It
    // then outlasts the connection until the next request for a seat.
    Tell(server, DroppedBytes(4));
    EXPECT_FALSE(client.WasDropped()) << "another peer's";
    Tell(server, DroppedBytes(3));
    server.Close();
    ASSERT_TRUE(WaitFor(Disconnected));
    EXPECT_TRUE(client.WasDropped());
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("answer 0", "disconnected 0"));

    RawPeer next = Connect();
    client.SendJoinByPlayerId(3, 7002, false);
    EXPECT_FALSE(client.WasDropped());
}

TEST_F(GameClientTest, NothingPassesBeforeTheRightHelloAnswerAndAWrongOneDisconnects)
{
    RawPeer server = Call(client.GetPrivateEndPoint());
    EXPECT_EQ(client.GetStatusText(), u"Connecting");
    // Sent while the hello is unanswered, so it must not reach the server, as HeardNothing shows
    // below.
    client.SendCommandData(Octets({1}));
    server.SendBytes(FrameBothShortenings(HelloAnswerBytes()));
    // The hello differs from its answer in the last byte alone, '?' for '!', and must not pass for
    // it. The ping, the command and the join answer before it must leave neither an echo nor an
    // event.
    for (const RawBytes& message : {Words({0, 12, 0}), CommandBytes(1), JoinAnswerBytes(0, 1), HelloBytes()})
        server.SendMessage(message);

    EXPECT_TRUE(server.WaitForClose());
    EXPECT_TRUE(server.HeardNothing());
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("disconnected 0"));
}

TEST_F(GameClientTest, ShortAndUnknownMessagesAreDropped)
{
    RawPeer server = Connect();
    for (const RawBytes& message : {Words({0, 12, 0}), GameInfoBytes(u"Duel", false), JoinAnswerBytes(0, 1)})
        server.SendBytes(FrameBothShortenings(message));
    // In turn: a size below the 8 bytes of the type and size themselves, a size of nine with only
    // eight bytes there, a message that only a server takes, and an unknown type. The echo after
    // each shows that the connection goes on.
    for (const RawBytes& message : {Words({2, 4}), Words({2, 9}), RejoinRequestBytes(1), Words({99, 8})})
        Tell(server, message);
    EXPECT_THAT(guest.TakeEvents(), IsEmpty());
}

TEST_F(GameClientTest, OfTwoEndPointsThatAnswerOnlyTheFirstIsKept)
{
    RawPeer publicServer = Call(client.GetPublicEndPoint());
    RawPeer privateServer = Call(client.GetPrivateEndPoint());
    // The public end point answers first, so it gets the request for information, and the private
    // one is closed without a word.
    publicServer.SendMessage(HelloAnswerBytes());
    privateServer.SendMessage(HelloAnswerBytes());

    EXPECT_EQ(publicServer.TakeMessage(), Words({3, 12, 14}));
    EXPECT_TRUE(privateServer.WaitForClose());
    EXPECT_TRUE(privateServer.HeardNothing());
    EXPECT_EQ(client.GetConnectionState(), Connected);
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("connected"));
}

TEST_F(GameClientTest, TheGameHearsOnlyOfTheLastEndPointToFail)
{
    const DeadPort deadPort;
    client.GetPrivateEndPoint().Connect(deadPort.GetEndPoint());
    // This attempt fails without an event, because the private one is still under way. The game
    // hears one error, the refusal of the last.
    client.GetPublicEndPoint().Connect({1, IpAddress::Unknown()});
    EXPECT_EQ(client.GetConnectionState(), Connecting);
    ASSERT_TRUE(WaitFor(Disconnected));
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("disconnected " + std::to_string(ECONNREFUSED)));

    // The array keeps both ends open, so the single event comes from Disconnect, which ends two
    // attempts at once. The second call finds nothing to end and reports nothing.
    const RawPeer servers[] = {Call(client.GetPublicEndPoint()), Call(client.GetPrivateEndPoint())};
    client.Disconnect();
    client.Disconnect();
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("disconnected 0"));
}

TEST_F(GameClientTest, TheGameMayConnectAnewWhenItHearsOfADisconnection)
{
    const RawPeer server = Call(client.GetPublicEndPoint());
    // A client that cleared its end points after telling the game would close this new attempt,
    // and no second hello would come.
    guest.onEvent = [&](std::string_view) { client.GetPrivateEndPoint().Connect(listener.GetEndPoint()); };
    client.Disconnect();
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("disconnected 0"));
    EXPECT_EQ(listener.Accept().TakeMessage(), HelloBytes());
}

TEST_F(GameClientTest, FakeLagHoldsCommandsBackUntilTheirTimeOrTheEndOfTheConnection)
{
    RawPeer server = Connect();
    client.SetFakeLag(100ms);
    client.SendCommandData(Octets({1}));
    AdvanceTime(0.05);
    client.SendCommandData(Octets({2}));
    // The clock is now at 0.101 s: the first command was due at 0.1 s, the second is due at 0.15
    // s.
    AdvanceTime(0.051);
    client.Update();
    EXPECT_EQ(server.TakeMessage(), CommandBytes(1));
    EXPECT_TRUE(server.HeardNothing());

    client.Disconnect();
    guest.TakeEvents();
    // The second command was still waiting at the disconnection. It must not turn up on this new
    // connection, even long after its time.
    RawPeer nextServer = Connect();
    AdvanceTime(1.0);
    client.Update();
    EXPECT_TRUE(nextServer.HeardNothing());
}

TEST_F(GameClientTest, ARelayStandsInForTheConnectionAndOutlastsIt)
{
    RecordingRelay relay;
    relay.Connect(listener.GetEndPoint());
    // The client takes its state from the relay from here on, though its own end points never
    // connect.
    client.SetRelay(relay);
    ASSERT_TRUE(WaitFor(Connected));

    client.SendJoinRequest(u"secret", u"Duel", 7001, ada);
    // With a relay the id is given by this call, which also makes the client count as joined, with
    // no answer from a server.
    client.SetPlayerNetworkId(2);
    EXPECT_EQ(relay.request, u"Ada joins Duel");
    EXPECT_EQ(client.GetJoinState(), GameClientJoinState::Joined);
    EXPECT_EQ(client.GetStatusText(), GetConnectedText(2));

    client.Disconnect();
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("disconnected 0"));
    EXPECT_EQ(client.GetConnectionState(), Disconnected);
    EXPECT_EQ(client.GetJoinState(), GameClientJoinState::NotJoined);
    // Disconnect lets go of the relay but leaves the relay's own connection open.
    EXPECT_TRUE(relay.IsConnected());
}

} // namespace
} // namespace Velk
