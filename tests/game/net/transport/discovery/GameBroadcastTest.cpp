/*
 * Tests how a client finds games by datagram: it sends a query, hosts answer it, and the client
 * lists the answers. Some tests let the real client and server talk to each other, and others put
 * a raw peer in the place of one of them to send junk, floods or forged answers. Both sides take
 * their port from one setting when they open, so Announce or AskPeer must set it before the client
 * opens. The fixture is the client's callback and writes down each game as it is found.
 */
#include "engine/services/Settings.h"
#include "game/net/transport/discovery/GameBroadcastClient.h"
#include "game/net/transport/discovery/GameBroadcastServer.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/network/RawPeer.h"

#include <algorithm>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

RawBytes QueryBytes()
{
    // The size word counts only what follows it, here the four letters.
    return Words({4}) + Octets({'V', 'L', 'K', '*'});
}

RawBytes AnswerBytes(StringView gameName, int port, IpAddress address = IpAddress::Loopback())
{
    const auto& [a, b, c, d] = address.octets;
    // 4 bytes of address, 16 characters of 2 bytes and 4 bytes of port make 40, again without the
    // size word itself.
    return Words({40}) + Octets({a, b, c, d}) + TextField(gameName, 16) + Words({port});
}

/// Datagrams that are nothing, and others that are nearly the given one.
std::vector<RawBytes> MakeJunk(const RawBytes& sound)
{
    const RawBytes message(ByteSpan(sound).subspan(4));
    const RawBytes shortened(ByteSpan(sound).first(sound.size() - 1));
    // After datagrams too short for a size or with nothing behind it come sizes that promise more
    // than is there, the given one cut or lengthened, one whose size agrees with its extra byte,
    // and one of a query's size with other content.
    return {RawBytes(),
            Zeros(1),
            Zeros(4),
            Words({0xFFFFFFFF}),
            Words({500, 0}),
            shortened,
            sound + Zeros(1),
            sound + Zeros(2000),
            Framed(message + Zeros(1)),
            Words({4, 0})};
}

class GameBroadcastTest : public EngineTest, private GameBroadcastClientCallback
{
protected:
    // The client keeps answers only while it has a callback, so without this the lists in the
    // tests would stay empty.
    GameBroadcastTest() { client.SetCallback(this); }

    static void SetBroadcastPort(int port) { Settings::Get().SetInt(SettingKey::GameBroadcastPort, port); }

    void Announce(StringView gameName, int gamePort)
    {
        // The server opens on a port of the system's choice, and the setting is then pointed at
        // that port, so that the client sends its query there.
        SetBroadcastPort(anyFreePort);
        server.Open(gameName, gamePort);
        SetBroadcastPort(server.GetPort());
    }

    /// Lets the client ask the raw peer, and returns where it waits for answers.
    EndPoint AskPeer()
    {
        // Here the raw peer stands in for the host. The query's sender is the client's own end
        // point, to which forged answers can then be sent.
        SetBroadcastPort(peer.GetEndPoint().port);
        client.Open();
        const auto query = peer.TakeDatagram();
        EXPECT_EQ(query.bytes, QueryBytes());
        return query.sender;
    }

    bool WaitForGames(int count) const
    {
        // Is content with more games than asked for, so tests compare the found games as well.
        return PumpUntil([&] { return std::ssize(client.GetResponses()) >= count; });
    }

    GameBroadcastServer server;
    GameBroadcastClient client;
    RawDatagramPeer peer;
    std::vector<DynamicString> found;

private:
    void OnGameFound(const GameBroadcastResponse& game, int index) override
    {
        found.push_back(Format("%d: %s at %s", index, game.gameName, FormatEndPoint({game.port, game.address})));
    }
};

TEST_F(GameBroadcastTest, AQueryFindsTheGameAndEachSearchStartsAfresh)
{
    Announce(u"A name of twenty-six units", 6112);
    client.Open();
    ASSERT_TRUE(WaitForGames(1));

    // The same server announces another game, and the list must be empty as soon as the client
    // searches again. The new game then has index 0, not 1.
    server.Open(u"Duel", 6113);
    client.Open();
    EXPECT_TRUE(client.GetResponses().empty());
    ASSERT_TRUE(WaitForGames(1));
    // The field of 16 places keeps one for the end, so 15 characters of the long name are left.
    EXPECT_THAT(found, ElementsAre(u"0: A name of twent at 127.0.0.1:6112", u"0: Duel at 127.0.0.1:6113"));
}

TEST_F(GameBroadcastTest, TheQueryMayGoToABroadcastAddress)
{
    constexpr IpAddress loopbackBroadcast = {127, 255, 255, 255};
    SocketSystem::Get().SetScope({.localAddress = loopbackBroadcast});
    Announce(u"Duel", 6112);
    // The scope changes between the two openings: the host opened under the broadcast address, and
    // the client now opens under the loopback address and sends its query to the broadcast one.
    SocketSystem::Get().SetScope({IpAddress::Loopback(), loopbackBroadcast});
    client.Open();
    EXPECT_TRUE(WaitForGames(1));
}

TEST_F(GameBroadcastTest, TheAnswerFollowsAChangeOfTheHostsAddress)
{
    Announce(u"Duel", 6112);
    // The server stays open through the change, and its later answer carries 127.0.0.2.
    SocketSystem::Get().SetScope({{127, 0, 0, 2}, IpAddress::Loopback()});
    AdvanceTime(1.5);
    client.Open();
    ASSERT_TRUE(WaitForGames(1));
    EXPECT_THAT(found, ElementsAre(u"0: Duel at 127.0.0.2:6112"));
}

TEST_F(GameBroadcastTest, TheHostAnswersOnlyTheQueryAlsoAfterJunk)
{
    Announce(u"Duel", 6112);
    for (const RawBytes& junk : MakeJunk(QueryBytes()))
    {
        peer.SendTo(OnLoopback(server.GetPort()), junk);
        // The sound query after each piece of junk shows that the host still works. One answer may
        // come, and a second would be an answer to the junk.
        peer.SendTo(OnLoopback(server.GetPort()), QueryBytes());
        EXPECT_EQ(peer.TakeDatagram().bytes, AnswerBytes(u"Duel", 6112));
        PumpUntilQuiet();
        EXPECT_FALSE(peer.PollDatagram()) << testing::PrintToString(junk);
        // The host limits its answers to one address within a second, so without this step the
        // later queries would go unanswered.
        AdvanceTime(1.0);
    }
}

TEST_F(GameBroadcastTest, TheHostAnswersAFloodOfQueriesAFewTimesASecond)
{
    Announce(u"Duel", 6112);
    const auto countAnswers = [&](int queryCount) {
        for (int query = 0; query < queryCount; ++query)
            peer.SendTo(OnLoopback(server.GetPort()), QueryBytes());
        PumpUntilQuiet();
        int answers = 0;
        // Empties the peer's queue, so answers left over from one count cannot slip into the next.
        while (const auto answer = peer.PollDatagram())
            answers += answer->bytes == AnswerBytes(u"Duel", 6112) ? 1 : 0;
        return answers;
    };
    EXPECT_EQ(countAnswers(20'000), GameBroadcastServer::maxAnswersPerAddress);
    EXPECT_EQ(countAnswers(10), 0) << "within the same second";
    AdvanceTime(1.0);
    // A second later the full number of answers is available again.
    EXPECT_EQ(countAnswers(10), GameBroadcastServer::maxAnswersPerAddress);
}

TEST_F(GameBroadcastTest, OnlyAnswersAreListedAlsoAfterJunkAndTheirNamesAlwaysEnd)
{
    const EndPoint searcher = AskPeer();
    for (const RawBytes& junk : MakeJunk(AnswerBytes(u"Junk", 1)))
        peer.SendTo(searcher, junk);

    // Answers of the right size that name no game to join: no port, no name, or a name that cannot be shown.
    RawBytes allOnes = Words({40});
    // The size is right, but the name has no end and the port reads as -1.
    allOnes.resize(allOnes.size() + 40, 0xFF);
    // Ports must lie within 1 to 65535. The addresses refused here are those for broadcast, for
    // any address, from the network 0, for multicast and from the reserved range above it.
    for (const RawBytes& answer :
         {AnswerBytes(u"Duel", 0), AnswerBytes(u"Duel", -1), AnswerBytes(u"Duel", 65536), AnswerBytes(u"", 6112),
          AnswerBytes(u"Du\x01el", 6112), allOnes, AnswerBytes(u"Duel", 6112, IpAddress::Broadcast()),
          AnswerBytes(u"Duel", 6112, IpAddress::Any()), AnswerBytes(u"Duel", 6112, {0, 1, 2, 3}),
          AnswerBytes(u"Duel", 6112, {224, 0, 0, 1}), AnswerBytes(u"Duel", 6112, {240, 1, 2, 3})})
        peer.SendTo(searcher, answer);
    // These two are sound and are sent last, so once both are listed the rest has been passed
    // over. Of sixteen characters, the list shows fifteen.
    peer.SendTo(searcher, AnswerBytes(u"0123456789abcdef", 6112));
    peer.SendTo(searcher, AnswerBytes(u"Duel", 6113));

    ASSERT_TRUE(WaitForGames(2));
    EXPECT_THAT(found, ElementsAre(u"0: 0123456789abcde at 127.0.0.1:6112", u"1: Duel at 127.0.0.1:6113"));
}

TEST_F(GameBroadcastTest, AFloodOfFakeAnswersLeavesTheHostedGameListed)
{
    const EndPoint searcher = AskPeer();
    // A sender of its own, so its game does not count towards the share of the flooding peer.
    RawDatagramPeer host;
    const auto isListed = [&] {
        return std::ranges::any_of(client.GetResponses(), [](const auto& game) { return game.gameName == u"Honest"; });
    };
    const auto hostAnswers = [&] {
        host.SendTo(searcher, AnswerBytes(u"Honest", 6112));
        PumpUntilQuiet();
        return isListed();
    };

    // One sender holds a few entries, and a game that answers again is listed once.
    for (int fake = 0; fake < 5'000; ++fake)
        peer.SendTo(searcher, AnswerBytes(Format("Fake %d", fake % 1000), 7000 + fake / 1000));
    // The 5,000 answers differ in name or port, as with number 1234, which is "Fake 234" on port
    // 7001. Only the limit for one sender can keep the list short.
    PumpUntilQuiet();
    EXPECT_EQ(std::ssize(client.GetResponses()), GameBroadcastClient::maxResponsesPerSender);
    ASSERT_TRUE(hostAnswers());
    // The same answer once more must not add an entry, as the count below shows.
    ASSERT_TRUE(hostAnswers());
    EXPECT_EQ(std::ssize(client.GetResponses()), GameBroadcastClient::maxResponsesPerSender + 1);

    // Many senders fill the list: its oldest entries make way for each new answer.
    AdvanceTime(1.0);
    std::vector<RawDatagramPeer> crowd(GameBroadcastClient::maxResponses / GameBroadcastClient::maxResponsesPerSender);
    for (RawDatagramPeer& faker : crowd)
    {
        // The senders use the same names, but each gives its own port, so their answers count as
        // different games.
        for (int fake = 0; fake < GameBroadcastClient::maxResponsesPerSender; ++fake)
            faker.SendTo(searcher, AnswerBytes(Format("Crowd %d", fake), faker.GetEndPoint().port));
    }
    PumpUntilQuiet();
    EXPECT_EQ(std::ssize(client.GetResponses()), GameBroadcastClient::maxResponses);
    EXPECT_FALSE(isListed()) << "the oldest made way";
    ASSERT_TRUE(hostAnswers());

    // Entries of games that stopped answering expire.
    AdvanceTime(GameBroadcastClient::responseLifetime + 1.0f);
    // The host answers after the entries' lifetime, so its own game is the only one left.
    ASSERT_TRUE(hostAnswers());
    EXPECT_EQ(client.GetResponses().size(), 1u);
}

TEST_F(GameBroadcastTest, AnAnswerThatNobodyWaitsForIsNotKept)
{
    const EndPoint searcher = AskPeer();
    // Taken away after the query went out, so the answer does reach the client, which must drop it
    // and not store it.
    client.SetCallback(nullptr);
    peer.SendTo(searcher, AnswerBytes(u"Duel", 6112));
    PumpUntilQuiet();
    EXPECT_TRUE(client.GetResponses().empty());
}

TEST_F(GameBroadcastTest, ASecondHostOnOneMachineStaysSilent)
{
    Announce(u"First", 6112);
    GameBroadcastServer second;
    second.Open(u"Second", 6113);
    // The setting names the port that the first host holds, so the second cannot open it, and port
    // 0 shows that it is closed.
    EXPECT_EQ(second.GetPort(), 0);
    client.Open();
    ASSERT_TRUE(WaitForGames(1));
    EXPECT_THAT(found, ElementsAre(u"0: First at 127.0.0.1:6112"));
}

} // namespace
} // namespace Velk
