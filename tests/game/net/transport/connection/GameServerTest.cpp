/*
 * Runs a real server inside a RecordingHost and talks to it through raw peers, whose bytes are
 * compared with the messages of GameBytes.h, or through whole clients where only the outcome
 * matters. The fixture starts a game named Duel with a password before each test, and Join adds a
 * player and checks its id. The host records what the server asks and reports, so a test can also
 * show that the game was not asked. Tests move the clock with AdvanceTime, and the server acts on
 * it when events are pumped or Update is called.
 */
#include "game/net/transport/connection/GameServer.h"
#include "tests/game/net/transport/connection/GameBytes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/network/RawPeer.h"
#include "tests/support/network/RecordingGame.h"

#include <array>
#include <chrono>
#include <vector>

namespace Velk
{
namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes the next message as the answer, so nothing unread may be waiting on the peer. Tests use
// this in turn: an answer that should not have been sent shows up here in place of the expected
// one.
RawBytes Ask(RawPeer& peer, const RawBytes& request)
{
    peer.SendMessage(request);
    return peer.TakeMessage();
}

/// An acceptance under the id, with two secrets of the seat that are not all zeros and differ.
void ExpectAccepted(const RawBytes& answer, int id)
{
    // The secrets cannot be known beforehand, so they are copied from the answer into the expected
    // bytes. This line thus checks the type, size, result, id and length, and the next three check
    // the secrets. An answer that is too short fails the comparison, since SecretOf cuts its range
    // to what is there.
    EXPECT_EQ(answer, JoinAnswerBytes(0, id, SecretOf(answer), BackupSecretOf(answer)));
    EXPECT_NE(SecretOf(answer), SecretBytes());
    EXPECT_NE(BackupSecretOf(answer), SecretBytes());
    EXPECT_NE(BackupSecretOf(answer), SecretOf(answer));
}

class GameServerTest : public EngineTest
{
protected:
    GameServerTest() { Start(u"secret"); }

    // ASSERT_TRUE returns from the function around it and so needs one that returns void, which a
    // constructor is not. A test may start the server anew with another password, but must then
    // read the port again.
    void Start(StringView password) { ASSERT_TRUE(server.Start(u"Duel", anyFreePort, password)); }
    RawPeer Connect() const { return RawPeer::ConnectTo(server.GetPort()); }

    // Empties the host's events at the end, so a test sees only what happens after its players
    // have joined.
    RawPeer Join(int expectedId)
    {
        RawPeer peer = Connect();
        ExpectAccepted(Ask(peer, JoinRequestBytes(u"secret", u"Ada")), expectedId);
        host.TakeEvents();
        return peer;
    }

    RecordingHost host;
    // The server that reports to the host, under a shorter name.
    GameServer& server = host.server;
};

TEST_F(GameServerTest, AnswersTheHelloTheInfoRequestAndTheJoin)
{
    RawPeer peer = Connect();
    // The last word is 0 here and not the letters of HelloBytes, yet the answer is the same.
    EXPECT_EQ(Ask(peer, Words({1, 12, 0})), HelloAnswerBytes());
    EXPECT_EQ(Ask(peer, Words({3, 12, 14})), GameInfoBytes(u"Duel", true));
    ExpectAccepted(Ask(peer, JoinRequestBytes(u"secret", u"Ada")), 1);
    peer.SendMessage(CommandBytes(42));
    // A command draws no answer that Ask could wait for, so the test pumps until the host has it.
    ASSERT_TRUE(PumpUntil([&] { return !host.commands.empty(); }));

    EXPECT_THAT(host.TakeEvents(), ElementsAre("can join Ada", "joined 1", "command 1"));
    EXPECT_THAT(host.joinedPlayers, ElementsAre(JoiningPlayer{u"Ada", true, 5, 6, 7}));
    EXPECT_THAT(host.commands, ElementsAre(Octets({42})));
    // The port comes from the join request, where the player says on which port it would host.
    EXPECT_EQ(server.GetConnections()[0].hostPort, 7001);
    EXPECT_EQ(server.GetStatusText(), u"GameName:Duel  Password:******  PlayerCount:1");
}

TEST_F(GameServerTest, TenClientsJoinGetIdsFromOneAndHearEveryBroadcast)
{
    std::array<RecordingGuest, 10> guests;
    PlayerNetworkId expectedId = 1;
    for (RecordingGuest& guest : guests)
    {
        ASSERT_EQ(guest.Join(server.GetPort(), u"secret"), JoinResult::Accepted);
        EXPECT_EQ(guest.client.GetPlayerNetworkId(), expectedId++);
    }

    RecordingGuest eleventh;
    // The password is wrong too, but a full server says so first.
    EXPECT_EQ(eleventh.Join(server.GetPort(), u"wrong"), JoinResult::ServerFull);
    RawPeer latecomer = Connect();
    EXPECT_EQ(Ask(latecomer, RejoinRequestBytes(11)), JoinAnswerBytes(3));
    // An old version is told so even by a full server, so the version is checked before the room.
    EXPECT_EQ(Ask(latecomer, JoinRequestBytes(u"secret", u"Ada", 12)), JoinAnswerBytes(1));

    server.BroadcastCommandData(Octets({1}));
    // A command without content is still a command, and each guest must receive it as an empty
    // one.
    server.BroadcastCommandData({});
    for (const RecordingGuest& guest : guests)
    {
        ASSERT_TRUE(PumpUntil([&] { return guest.commands.size() == 2; }));
        EXPECT_THAT(guest.commands, ElementsAre(Octets({1}), RawBytes()));
    }
    // The latecomer was refused twice and is still connected, but broadcasts go to players only.
    EXPECT_TRUE(latecomer.HeardNothing());
}

TEST_F(GameServerTest, EachRefusalHasItsAnswerAndLeavesTheConnectionOpen)
{
    RawPeer peer = Connect();
    // Both the version and the password are wrong, and the answer names the version.
    EXPECT_EQ(Ask(peer, JoinRequestBytes(u"wrong", u"Ada", 13)), JoinAnswerBytes(1));
    // Passwords are compared with regard to case.
    EXPECT_EQ(Ask(peer, JoinRequestBytes(u"Secret", u"Ada")), JoinAnswerBytes(4));
    EXPECT_EQ(Ask(peer, JoinRequestBytes(u"", u"Ada")), JoinAnswerBytes(4));
    // The game has no say until the password is right.
    EXPECT_THAT(host.TakeEvents(), IsEmpty());

    host.admitsPlayers = false;
    EXPECT_EQ(Ask(peer, JoinRequestBytes(u"secret", u"Ada")), JoinAnswerBytes(3));
    EXPECT_EQ(Ask(peer, RejoinRequestBytes(4)), JoinAnswerBytes(3));

    host.admitsPlayers = true;
    ExpectAccepted(Ask(peer, JoinRequestBytes(u"secret", u"Ada")), 1);
    // A player that asks again gets result 5, although the password is wrong as well: that it has
    // already joined is checked before the password.
    EXPECT_EQ(Ask(peer, JoinRequestBytes(u"wrong", u"Ada")), JoinAnswerBytes(5));
}

TEST_F(GameServerTest, ALongPasswordIsComparedByTheTwentyCharactersThatTravel)
{
    Start(u"01234567890123456789-and more");
    RecordingGuest guest;
    // Nineteen characters are one too few. The client cuts the long password to twenty, and the
    // server compares no more than those, so the next attempt succeeds.
    EXPECT_EQ(guest.Join(server.GetPort(), u"0123456789012345678"), JoinResult::WrongPassword);
    EXPECT_EQ(guest.Join(server.GetPort(), u"01234567890123456789-and more"), JoinResult::Accepted);
}

TEST_F(GameServerTest, ARejoinNeedsNoPasswordButTheSecretOfAHeldSeatAndAFreshConnection)
{
    // Seat 1 is held with the secret 7 8 8 8, which RejoinRequestBytes writes for SecretBytes(7,
    // 8).
    server.HoldSeats({HeldSeat{1, {7, 8, 8, 8}}, HeldSeat{2, {}}});
    RawPeer returning = Connect();
    // Seats 0 and 3 are not held. For seat 1, SecretBytes(7) matches only in the first word and
    // SecretBytes(8, 8) only in the last three, so the whole secret must be right.
    for (const RawBytes& refused :
         {RejoinRequestBytes(0), RejoinRequestBytes(1), RejoinRequestBytes(1, SecretBytes(7)),
          RejoinRequestBytes(1, SecretBytes(8, 8)), RejoinRequestBytes(2), RejoinRequestBytes(3, SecretBytes(7, 8))})
        EXPECT_EQ(Ask(returning, refused), JoinAnswerBytes(3));
    EXPECT_THAT(host.TakeEvents(), IsEmpty()) << "the game is not asked without the secret";

    const RawBytes answer = Ask(returning, RejoinRequestBytes(1, SecretBytes(7, 8)));
    // The player keeps the secret it came with as the one for the next successor, and only the
    // backup's is new.
    EXPECT_EQ(answer, JoinAnswerBytes(0, 1, SecretBytes(7, 8), BackupSecretOf(answer)));
    EXPECT_NE(BackupSecretOf(answer), SecretBytes()) << "a backup secret of its own";
    RawPeer impostor = Connect();
    // The secret is right, but the seat is taken again. The events below hold a single "can rejoin
    // 1", so the game is not asked this time.
    EXPECT_EQ(Ask(impostor, RejoinRequestBytes(1, SecretBytes(7, 8))), JoinAnswerBytes(3));

    EXPECT_THAT(host.TakeEvents(), ElementsAre("can rejoin 1", "joined 1"));
    // A rejoin carries neither a name nor a look, so the game gets an empty name and -1 for each
    // number.
    EXPECT_THAT(host.joinedPlayers, ElementsAre(JoiningPlayer{u"", true, -1, -1, -1}));
    EXPECT_EQ(server.GetConnections()[0].hostPort, 7002);
    Join(2);
}

TEST_F(GameServerTest, TheSuccessorAndTheBackupAloneHoldTheSeatsEachWithSecretsOfItsOwnAndAllHearWhoTheBackupIs)
{
    std::vector<RawPeer> peers;
    std::vector<RawBytes> answers;
    for (StringView name : {u"Ada", u"Bob", u"Cyd"})
    {
        peers.push_back(Connect());
        // The ids follow the order of asking, so the player at index i has id i + 1.
        answers.push_back(Ask(peers.back(), JoinRequestBytes(u"secret", name)));
    }
    // Builds the list that is expected with the first or the second secret of each seat: 8 bytes,
    // then ten places of 20, of which seven are empty.
    const auto seatList = [&](int which) {
        RawBytes list = Words({6, 208});
        for (int id = 1; id <= 3; ++id)
            list = list + Words({id}) + SecretOf(answers[id - 1], which);
        return list + Zeros(20 * 7);
    };
    EXPECT_NE(SecretOf(answers[0]), SecretOf(answers[1]));

    // Player 2 is the successor and gets the first secrets; player 1 is the backup and gets the
    // second ones.
    server.SendSeatsTo(2, 1);
    // The id and the port 7001 come from the backup's join, and the address is the one it connects
    // from.
    const RawBytes backupIsAda = Words({7, 20, 1, 7001}) + Octets({127, 0, 0, 1});
    EXPECT_EQ(peers[1].TakeMessage(), seatList(0));
    EXPECT_EQ(peers[0].TakeMessage(), seatList(1));
    // The lists were taken first, so this also shows that they arrive ahead of the news about the
    // backup.
    for (RawPeer& peer : peers)
        EXPECT_EQ(peer.TakeMessage(), backupIsAda);
    EXPECT_TRUE(peers[2].HeardNothing());

    // With the successor named twice, everyone hears that there is no backup.
    server.SendSeatsTo(3, 3);
    // Player 3 gets the list once. A second one for the backup's part would be taken below in
    // place of the news.
    EXPECT_EQ(peers[2].TakeMessage(), seatList(0));
    for (RawPeer& peer : peers)
        EXPECT_EQ(peer.TakeMessage(), Words({7, 20, 0, 0}) + Octets({0, 0, 0, 0}));
}

TEST_F(GameServerTest, ShortUnknownAndUntimelyMessagesAreDropped)
{
    RawPeer peer = Connect();
    for (const RawBytes& message :
         {HelloBytes(), Words({3, 12, 14}), JoinRequestBytes(u"secret", u"Ada"), RejoinRequestBytes(1)})
        peer.SendBytes(FrameBothShortenings(message));
    // In turn: nothing at all, an unknown type, a request for information from another version,
    // and a command from a peer that has not joined.
    for (const RawBytes& message : {RawBytes(), Words({7, 8}), Words({3, 12, 12}), CommandBytes(1)})
        peer.SendMessage(message);

    // This answer must be the first to come back, which proves that the messages before it drew
    // none. The wrong password keeps the game from being asked, so its list of events stays empty.
    EXPECT_EQ(Ask(peer, JoinRequestBytes(u"wrong", u"Ada")), JoinAnswerBytes(4));
    EXPECT_THAT(host.TakeEvents(), IsEmpty());
}

TEST_F(GameServerTest, IdleStrangersNeitherLockOutNorDisplaceAPlayer)
{
    const RawPeer player = Join(1);
    std::vector<RawPeer> strangers;
    // Starts at 2 because the player is the first client. Waiting for each connection to be
    // counted makes the strangers' order of arrival certain.
    for (int count = 2; count <= Server::maxAcceptedSockets; ++count)
    {
        strangers.push_back(Connect());
        ASSERT_TRUE(PumpUntil([&] { return server.GetClientCount() == count; }));
    }

    // Now the strangers have had their time to greet. The player has been just as silent, but a
    // seat protects it.
    AdvanceTime(Server::greetingTime + 0.5);
    const RawPeer latecomer = Join(2);
    EXPECT_TRUE(strangers.front().WaitForClose());
    EXPECT_TRUE(server.HasClientWithPlayerId(1));
    // One stranger went for one newcomer, so the server is as full as before.
    EXPECT_EQ(server.GetClientCount(), Server::maxAcceptedSockets);
}

TEST_F(GameServerTest, NewcomersPushOutSilentStrangersBeforeOneThatHasGreetedTheServer)
{
    // The oldest connection of all, which would be the first to go if age alone decided.
    RawPeer greeter = Connect();
    EXPECT_EQ(Ask(greeter, Words({1, 12, 0})), HelloAnswerBytes());
    std::vector<RawPeer> strangers;
    for (int count = 2; count <= Server::maxAcceptedSockets; ++count)
    {
        strangers.push_back(Connect());
        ASSERT_TRUE(PumpUntil([&] { return server.GetClientCount() == count; }));
    }

    AdvanceTime(Server::greetingTime + 0.5);
    const RawPeer latecomer = Join(1);
    EXPECT_TRUE(strangers.front().WaitForClose());
    // The greeter can still join, since the first silent stranger made way and not the greeter.
    ExpectAccepted(Ask(greeter, JoinRequestBytes(u"secret", u"Ada")), 2);
}

TEST_F(GameServerTest, NewcomersPushOutTheStrangerHeardFromLeastRecentlyButNoneStillInTimeToGreet)
{
    // Two that asked for the game and went quiet, and one busy with its join that spoke after both.
    RawPeer quiet = Connect();
    EXPECT_EQ(Ask(quiet, Words({1, 12, 0})), HelloAnswerBytes());
    RawPeer busy = Connect();
    EXPECT_EQ(Ask(busy, Words({1, 12, 0})), HelloAnswerBytes());
    RawPeer quieter = Connect();
    EXPECT_EQ(Ask(quieter, Words({1, 12, 0})), HelloAnswerBytes());
    AdvanceTime(0.25);
    EXPECT_EQ(Ask(busy, Words({3, 12, 14})), GameInfoBytes(u"Duel", true));
    AdvanceTime(0.25);
    EXPECT_EQ(Ask(quieter, Words({3, 12, 14})), GameInfoBytes(u"Duel", true));

    // The rest are slow to greet, and keep their places while they still may. Those who spoke are quiet by now,
    // but the one that asked last only lately.
    AdvanceTime(0.8);
    // Since their last words, 1.3 s have passed for the first peer, 0.8 + 0.25 = 1.05 s for the
    // busy one and 0.8 s for the one that asked last.
    std::vector<RawPeer> slow;
    for (int count = 4; count <= Server::maxAcceptedSockets; ++count)
    {
        slow.push_back(Connect());
        ASSERT_TRUE(PumpUntil([&] { return server.GetClientCount() == count; }));
    }
    // The server is full, so each connection from here on costs another its place.
    const RawPeer first = Connect();
    EXPECT_TRUE(quiet.WaitForClose());
    const RawPeer second = Connect();
    EXPECT_TRUE(busy.WaitForClose()) << "heard from before the one that asked last";
    // It is still there to join, and as a player it can no longer be pushed out.
    ExpectAccepted(Ask(quieter, JoinRequestBytes(u"secret", u"Ada")), 1);

    // With no stranger that has spoken left, one more takes the place of the first of those silent for a while, since
    // one address holds many of them.
    AdvanceTime(Server::floodSilenceTime);
    // The slow ones are silent strangers by now, older than the two that came after them, and the
    // first of them goes.
    const RawPeer third = Connect();
    EXPECT_TRUE(slow.front().WaitForClose());
    // Only one had to go: the last of the slow ones may still greet.
    EXPECT_EQ(Ask(slow.back(), Words({1, 12, 0})), HelloAnswerBytes());
}

TEST_F(GameServerTest, AnHonestPeerJoinsThroughAFloodOfSilentConnectionsFromItsOwnAddressAndKeepsOthersPlaces)
{
    // Newcomers come a little apart, as at 200 a second.
    std::vector<RawPeer> flood;
    const auto floodOn = [&](int count) {
        for (int i = 0; i < count; ++i)
        {
            flood.push_back(Connect());
            // Lets the server deal with each connection before the clock moves, so that every
            // newcomer has its own time of arrival. 0.005 s apart makes 200 a second.
            PumpUntilQuiet();
            AdvanceTime(0.005);
        }
    };
    floodOn(200);

    // A few silent newcomers from another machine, still in their time to greet, keep their places.
    std::vector<RawPeer> elsewhere;
    for (int i = 0; i < Server::maxGreetingPerAddress; ++i)
        elsewhere.push_back(RawPeer::ConnectTo(server.GetPort(), {127, 0, 0, 2}));
    // Shares its address with the flood, unlike the peers above, which come from 127.0.0.2.
    RawPeer honest = Connect();
    EXPECT_EQ(Ask(honest, HelloBytes()), HelloAnswerBytes());
    // Another 60 * 0.005 = 0.3 s of flood passes between the steps of the join, and the honest
    // peer has to keep its place through it.
    floodOn(60);
    EXPECT_EQ(Ask(honest, Words({3, 12, 14})), GameInfoBytes(u"Duel", true));
    floodOn(60);
    ExpectAccepted(Ask(honest, JoinRequestBytes(u"secret", u"Ada")), 1);
    EXPECT_EQ(server.GetClientCount(), Server::maxAcceptedSockets);
    for (RawPeer& peer : elsewhere)
        EXPECT_EQ(Ask(peer, HelloBytes()), HelloAnswerBytes());
}

TEST_F(GameServerTest, APeerThatSaysMoreThanAJoinTakesIsClosedButAPlayerIsNot)
{
    RawPeer stranger = Connect();
    // Each answered hello uses up one of the messages that a peer may send before it joins. The
    // one after the loop is one too many.
    for (int hello = 0; hello < Server::maxMessagesBeforeEstablished; ++hello)
        EXPECT_EQ(Ask(stranger, Words({1, 12, 0})), HelloAnswerBytes());
    stranger.SendMessage(Words({1, 12, 0}));
    EXPECT_TRUE(stranger.WaitForClose());

    RawPeer player = Join(1);
    // Runs once more than the loop above, past the number at which a stranger is closed.
    for (int hello = 0; hello <= Server::maxMessagesBeforeEstablished; ++hello)
        EXPECT_EQ(Ask(player, Words({1, 12, 0})), HelloAnswerBytes());
    EXPECT_TRUE(server.HasClientWithPlayerId(1));
}

TEST_F(GameServerTest, PingsGiveLatencies)
{
    RawPeer slow = Join(1);
    RecordingGuest quick;
    ASSERT_EQ(quick.Join(server.GetPort(), u"secret"), JoinResult::Accepted);
    AdvanceTime(8.0);
    // Sends each player a ping with the server's time, 8.0, as a float.
    server.Update();

    AdvanceTime(0.1);
    // The guest's client answers by itself during the pumping, after 0.1 s. The raw peer holds its
    // echo back, so its latency stays 0.
    ASSERT_TRUE(PumpUntil([&] { return server.GetPlayerLatency(2) > 0.0f; }));
    const RawBytes ping = slow.TakeMessage();
    EXPECT_EQ(ping, Words({0, 12}) + FloatWord(8.0f));
    EXPECT_EQ(server.GetPlayerLatency(1), 0.0f);

    AdvanceTime(0.2);
    // Sent back unchanged at 8.3 s, so the latency is 8.3 - 8.0 = 0.3 s.
    slow.SendMessage(ping);
    ASSERT_TRUE(PumpUntil([&] { return server.GetPlayerLatency(1) > 0.0f; }));
    EXPECT_NEAR(server.GetPlayerLatency(1), 0.3f, 1e-5f);
    EXPECT_NEAR(server.GetPlayerLatency(2), 0.1f, 1e-5f);
    EXPECT_EQ(server.GetPlayerLatency(3), 0.0f);
}

TEST_F(GameServerTest, OnlyPlayersAreReportedWhenTheyLeaveAndIdsRestartWithTheServer)
{
    const RawPeer stranger = Connect();
    // Braced initializers are evaluated from left to right, so the ids are 1 to 4 in the order of
    // the array.
    RawPeer peers[] = {Join(1), Join(2), Join(3), Join(4)};
    peers[2].Abort();
    ASSERT_TRUE(PumpUntil([&] { return !server.HasClientWithPlayerId(3); }));
    server.DisconnectPlayer(2);
    EXPECT_TRUE(peers[1].WaitForClose());
    // The message was sent before the connection closed, so it can still be read afterwards.
    EXPECT_EQ(peers[1].TakeMessage(), DroppedBytes(2)) << "a peer that the server drops is told so";

    server.Stop();
    // First the one that broke off, then the one dropped, then those still there when the server
    // stops. The stranger had no seat, so its end is not reported.
    EXPECT_THAT(host.TakeEvents(), ElementsAre("left 3", "left 2", "left 1", "left 4", "stopped"));
    EXPECT_EQ(server.GetStatusText(), u"NotSetup");
    Start(u"secret");
    Join(1);
}

TEST_F(GameServerTest, TheGameMayStopTheServerWhileItDecides)
{
    // Stops the server from inside its own question to the game. It must then touch neither the
    // connection it was serving nor seat the player, although the host would admit it.
    host.onEvent = [&](std::string_view) { server.Stop(); };
    for (const RawBytes& request : {JoinRequestBytes(u"", u"Ada"), RejoinRequestBytes(1, SecretBytes(7))})
    {
        Start(u"");
        // The secret is that of SecretBytes(7), so the rejoin passes the server's own check and
        // gets as far as the question. Each round needs this again, because the round before
        // stopped the server.
        server.HoldSeats({HeldSeat{1, {7, 0, 0, 0}}});
        RawPeer peer = Connect();
        peer.SendMessage(request);
        EXPECT_TRUE(peer.WaitForClose());
        EXPECT_TRUE(server.GetConnections().empty());
        EXPECT_THAT(host.joinedPlayers, IsEmpty());
    }
}

TEST_F(GameServerTest, FakeLagSparesTheFirstConnectionAndKeepsTheOrder)
{
    RawPeer first = Join(1);
    RawPeer second = Join(2);
    server.SetFakeLag(300ms);
    server.BroadcastCommandData(Octets({1}));
    // The first command is now due at 0.3 s and the second at once, but the second must wait
    // behind it.
    server.SetFakeLag(0ms);
    server.BroadcastCommandData(Octets({2}));
    // The first connection has both commands while the clock stands still.
    EXPECT_EQ(first.TakeMessage(), CommandBytes(1));
    EXPECT_EQ(first.TakeMessage(), CommandBytes(2));

    AdvanceTime(0.299);
    server.Update();
    // At 0.299 s the second player has neither command; at 0.301 s both come, in order.
    EXPECT_TRUE(second.HeardNothing());
    AdvanceTime(0.002);
    server.Update();
    EXPECT_EQ(second.TakeMessage(), CommandBytes(1));
    EXPECT_EQ(second.TakeMessage(), CommandBytes(2));
    EXPECT_TRUE(first.HeardNothing());
}

TEST_F(GameServerTest, FakeLagGivesWayRatherThanHoardMessages)
{
    const RawPeer first = Join(1);
    RawPeer second = Join(2);
    server.SetFakeLag(100s);
    server.BroadcastCommandData(Zeros(600'000));
    server.BroadcastCommandData(Zeros(500'000));
    // No time has passed, so only the amount of 1,100,000 bytes held back can release a message.
    server.Update();
    // The older message goes out, with 8 bytes for its type and size, and the newer one keeps
    // waiting.
    EXPECT_EQ(second.TakeMessage().size(), 600'008);
    EXPECT_TRUE(second.HeardNothing());
}

} // namespace
} // namespace Velk
