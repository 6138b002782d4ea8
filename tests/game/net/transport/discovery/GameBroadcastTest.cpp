#include "engine/services/Settings.h"
#include "game/net/transport/discovery/GameBroadcastClient.h"
#include "game/net/transport/discovery/GameBroadcastServer.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/network/RawPeer.h"

#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

RawBytes QueryBytes()
{
    return Words({4}) + Octets({'V', 'L', 'K', '*'});
}

RawBytes AnswerBytes(StringView gameName, int port)
{
    return Words({40}) + Octets({127, 0, 0, 1}) + TextField(gameName, 16) + Words({port});
}

/// Datagrams that are nothing, and others that are nearly the given one.
std::vector<RawBytes> MakeJunk(const RawBytes& sound)
{
    const RawBytes message(ByteSpan(sound).subspan(4));
    const RawBytes shortened(ByteSpan(sound).first(sound.size() - 1));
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
    GameBroadcastTest() { client.SetCallback(this); }

    static void SetBroadcastPort(int port) { Settings::Get().SetInt(SettingKey::GameBroadcastPort, port); }

    void Announce(StringView gameName, int gamePort)
    {
        SetBroadcastPort(anyFreePort);
        server.Open(gameName, gamePort);
        SetBroadcastPort(server.GetPort());
    }

    /// Lets the client ask the raw peer, and returns where it waits for answers.
    EndPoint AskPeer()
    {
        SetBroadcastPort(peer.GetEndPoint().port);
        client.Open();
        const auto query = peer.TakeDatagram();
        EXPECT_EQ(query.bytes, QueryBytes());
        return query.sender;
    }

    bool WaitForGames(int count) const
    {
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

    server.Open(u"Duel", 6113);
    client.Open();
    EXPECT_TRUE(client.GetResponses().empty());
    ASSERT_TRUE(WaitForGames(1));
    EXPECT_THAT(found, ElementsAre(u"0: A name of twent at 127.0.0.1:6112", u"0: Duel at 127.0.0.1:6113"));
}

TEST_F(GameBroadcastTest, TheQueryMayGoToABroadcastAddress)
{
    constexpr IpAddress loopbackBroadcast = {127, 255, 255, 255};
    SocketSystem::Get().SetScope({.localAddress = loopbackBroadcast});
    Announce(u"Duel", 6112);
    SocketSystem::Get().SetScope({IpAddress::Loopback(), loopbackBroadcast});
    client.Open();
    EXPECT_TRUE(WaitForGames(1));
}

TEST_F(GameBroadcastTest, TheAnswerFollowsAChangeOfTheHostsAddress)
{
    Announce(u"Duel", 6112);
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
        peer.SendTo(OnLoopback(server.GetPort()), QueryBytes());
        EXPECT_EQ(peer.TakeDatagram().bytes, AnswerBytes(u"Duel", 6112));
        PumpUntilQuiet();
        EXPECT_FALSE(peer.PollDatagram()) << testing::PrintToString(junk);
    }
}

TEST_F(GameBroadcastTest, OnlyAnswersAreListedAlsoAfterJunkAndTheirNamesAlwaysEnd)
{
    const EndPoint searcher = AskPeer();
    for (const RawBytes& junk : MakeJunk(AnswerBytes(u"Junk", 1)))
        peer.SendTo(searcher, junk);

    // Answers of the right size that name no game to join: no port, no name, or a name that cannot be shown.
    RawBytes allOnes = Words({40});
    allOnes.resize(allOnes.size() + 40, 0xFF);
    for (const RawBytes& answer : {AnswerBytes(u"Duel", 0), AnswerBytes(u"Duel", -1), AnswerBytes(u"Duel", 65536),
                                   AnswerBytes(u"", 6112), AnswerBytes(u"Du\x01el", 6112), allOnes})
        peer.SendTo(searcher, answer);
    peer.SendTo(searcher, AnswerBytes(u"0123456789abcdef", 6112));
    peer.SendTo(searcher, AnswerBytes(u"Duel", 6113));

    ASSERT_TRUE(WaitForGames(2));
    EXPECT_THAT(found, ElementsAre(u"0: 0123456789abcde at 127.0.0.1:6112", u"1: Duel at 127.0.0.1:6113"));
}

TEST_F(GameBroadcastTest, TheListOfAnswersIsBounded)
{
    const EndPoint searcher = AskPeer();
    for (int count = 1; count <= GameBroadcastClient::maxResponses; ++count)
    {
        peer.SendTo(searcher, AnswerBytes(u"Duel", 6112));
        ASSERT_TRUE(WaitForGames(count));
    }
    peer.SendTo(searcher, AnswerBytes(u"Duel", 6112));
    PumpUntilQuiet();
    EXPECT_EQ(found.size(), GameBroadcastClient::maxResponses);
}

TEST_F(GameBroadcastTest, AnAnswerThatNobodyWaitsForIsNotKept)
{
    const EndPoint searcher = AskPeer();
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
    EXPECT_EQ(second.GetPort(), 0);
    client.Open();
    ASSERT_TRUE(WaitForGames(1));
    EXPECT_THAT(found, ElementsAre(u"0: First at 127.0.0.1:6112"));
}

} // namespace
} // namespace Velk
