/*
 * Plays raw peers against a listening Server to check framing, limits, slow and vanished peers,
 * re-entrant callbacks and pings. RecordingServer keeps what the callbacks report, and lets a test
 * hook into a message or a departure. The fixture starts the server, and its helpers pump until
 * the expected connection, message or count has shown itself. Tests then compare the recorded
 * lists with what the peers sent.
 */
#include "engine/foundation/text/Utf.h"
#include "game/net/transport/sockets/Server.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/network/RawPeer.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class RecordingServer final : public Server
{
public:
    RecordingServer() : Server(u"Test") {}
    using Server::OnPingEcho;

    std::vector<std::string> events;
    // Entries stay in order of acceptance and are not removed when a client leaves, so a pointer
    // may be used only while its client is connected.
    std::vector<Socket*> clients;
    std::vector<RawBytes> messages;
    // The hooks start as empty lambdas because calling a std::function without a target throws.
    std::function<void(Socket&)> onReceive = [](Socket&) {};
    std::function<void()> onClientDisconnected = [] {};

private:
    void OnListen(int) override { events.push_back("listen"); }
    void OnStopped() override { events.push_back("stopped"); }
    void OnClientAccepted(Socket& socket) override { clients.push_back(&socket); }
    void SendPing(Socket& socket, float time) override { socket.Send(FloatWord(time)); }

    void OnClientDisconnected(Socket& socket) override
    {
        // Recorded before the hook runs, so that events raised by the hook come after this one.
        events.push_back(ToUtf8(socket.GetName()) + " left");
        onClientDisconnected();
    }

    void OnReceive(Socket& socket, ByteSpan message) override
    {
        // The message is copied, since the span is only a view, and stored before the hook runs,
        // so that a hook counts its own message too.
        messages.emplace_back(message);
        onReceive(socket);
    }
};

/// Bytes in which a shift or a swap shows.
RawBytes MakePattern(int length, int seed)
{
    // The period does not divide the usual buffer sizes, so data displaced by 256 or 1024 bytes
    // does not match. With seed 250 the bytes run 250, 0, 1.
    constexpr int period = 251;
    RawBytes bytes;
    for (int i = 0; i < length; ++i)
        bytes.push_back(std::uint8_t((i + seed) % period));
    return bytes;
}

class ServerTest : public EngineTest
{
protected:
    ServerTest()
    {
        EXPECT_TRUE(server.Listen(anyFreePort));
        // Listen itself reports events, which the tests should not find in their lists.
        server.events.clear();
    }

    RawPeer Connect()
    {
        const int count = server.GetClientCount();
        RawPeer peer = RawPeer::ConnectTo(server.GetPort());
        // Waits for the server's side as well, so that the new socket is in the server's clients
        // when the peer is returned.
        EXPECT_TRUE(PumpUntil([&] { return server.GetClientCount() > count; }));
        return peer;
    }

    bool ReceiveMessages(int count)
    {
        return PumpUntil([&] { return std::ssize(server.messages) >= count; });
    }

    bool WaitForClientCount(int count)
    {
        return PumpUntil([&] { return server.GetClientCount() == count; });
    }

    RecordingServer server;
};

TEST_F(ServerTest, MessagesArriveWholeAndInOrderHoweverTheStreamIsCut)
{
    std::vector<RawBytes> messages;
    RawBytes stream;
    // Each message gets a four-byte length in front, so 1020 fills 1024 bytes exactly. The whole
    // stream has 4035 + 28 = 4063 bytes, which the piece size of 5000 sends at once, while a size
    // of 1 splits even the lengths.
    for (const int length : {10, 0, 1, 1020, 0, 3000, 4})
    {
        messages.push_back(MakePattern(length, length));
        stream = stream + Framed(messages.back());
    }

    RawPeer peer = Connect();
    for (const std::size_t pieceSize : {1, 2, 3, 5, 13, 1023, 1024, 1025, 5000})
    {
        server.messages.clear();
        for (std::size_t start = 0; start < stream.size(); start += pieceSize)
        {
            peer.SendBytes(ByteSpan(stream).subspan(start, std::min(pieceSize, stream.size() - start)));
            // Without a pump between them, pieces could merge in the stream and the cuts would go
            // untested.
            PumpUntilQuiet();
        }
        ASSERT_TRUE(ReceiveMessages(int(messages.size())));
        EXPECT_EQ(server.messages, messages) << "in pieces of " << pieceSize;
    }
}

TEST_F(ServerTest, OnlyALengthAboveTheMaximumClosesAConnectionAndOnlyThatOne)
{
    RawPeer honest = Connect();
    // One above the maximum, then two values that are negative when read as signed 32-bit numbers.
    // Adding the four bytes of the length to the last one wraps round to 0.
    for (const std::int64_t length : {1'000'001LL, 0x80000000LL, 0xFFFFFFFCLL})
    {
        RawPeer hostile = Connect();
        hostile.SendBytes(Words({length}) + Framed(Zeros(1)));
        EXPECT_TRUE(hostile.WaitForClose()) << length;
    }

    // Exactly the maximum still arrives, and on the connection that was open while the others were
    // closed.
    const RawBytes longest = MakePattern(1'000'000, 0);
    honest.SendMessage(longest);
    ASSERT_TRUE(ReceiveMessages(1));
    EXPECT_TRUE(server.messages.front() == longest);
    EXPECT_EQ(server.GetClientCount(), 1);
}

TEST_F(ServerTest, AFloodDoesNotHoldUpTheFrame)
{
    RawPeer peer = Connect();
    const RawBytes message = Framed(Zeros(1020));
    peer.SendBytes(message);
    // Each message handled brings the next, so a server that read until nothing was left might
    // never come back from its pump.
    server.onReceive = [&](Socket&) { peer.SendBytes(message); };
    ASSERT_TRUE(ReceiveMessages(1));
    EXPECT_LE(server.messages.size(), 256);
}

TEST_F(ServerTest, WhatASlowPeerDoesNotTakeAtOnceFollowsInOrder)
{
    constexpr int messageCount = 7;
    constexpr int length = 550'000;
    RawPeer peer = Connect();
    // Queues 3.85 MB before the peer reads anything. The seed differs for each message, so a
    // swapped or repeated one shows.
    for (int i = 0; i < messageCount; ++i)
        server.clients[0]->Send(MakePattern(length, i));
    for (int i = 0; i < messageCount; ++i)
        EXPECT_TRUE(peer.TakeMessage() == MakePattern(length, i)) << i;
}

TEST_F(ServerTest, APeerThatNeverReadsIsDropped)
{
    const RawPeer deaf = Connect();
    const RawBytes message = Zeros(500'000);
    // 100 MB in all, which nobody reads. Send must not report the loss itself: the events are
    // still empty after the loop, and the client goes during the pumping that follows.
    for (int i = 0; i < 200; ++i)
        server.clients[0]->Send(message);
    EXPECT_THAT(server.events, IsEmpty());
    EXPECT_TRUE(WaitForClientCount(0));
}

TEST_F(ServerTest, ACloseAndAResetAreBothNoticedAndTheSocketsFreed)
{
    RawPeer closing = Connect();
    RawPeer resetting = Connect();
    closing.Close();
    ASSERT_TRUE(WaitForClientCount(1));
    resetting.Abort();
    ASSERT_TRUE(WaitForClientCount(0));
    EXPECT_THAT(server.events, ElementsAre("Test-0 left", "Test-1 left"));
    // The one socket left is the listener.
    EXPECT_EQ(SocketSystem::Get().GetSocketCount(), 1);
}

TEST_F(ServerTest, SendingToAPeerThatIsGoneRaisesNoSignalAndLosesNoneOfItsLastWords)
{
    RawPeer peer = Connect();
    peer.SendMessage(Octets({42}));
    peer.Close();
    // The first write to a closed connection can bring back a reset, and a write after that raises
    // SIGPIPE on POSIX systems unless it is suppressed. Hence more than one send.
    for (int i = 0; i < 3; ++i)
        server.clients[0]->Send(Zeros(1));

    ASSERT_TRUE(WaitForClientCount(0));
    // A failed send must not discard what the peer had sent before it closed.
    EXPECT_THAT(server.messages, ElementsAre(Octets({42})));
    EXPECT_THAT(server.events, ElementsAre("Test-0 left"));
}

TEST_F(ServerTest, AClientClosedFromItsOwnMessageGetsItsAnswerAndDeliversNoMore)
{
    RawPeer peer = Connect();
    server.onReceive = [&](Socket& socket) {
        socket.Send(Octets({9}));
        // The answer was queued before the close and must still go out. Closing a second time must
        // not report the departure again.
        server.CloseClient(socket);
        server.CloseClient(socket);
    };
    // Both messages travel together, so the second may already be waiting when the first one
    // closes the client. It must not be delivered.
    peer.SendBytes(Framed(Octets({1})) + Framed(Octets({2})));

    EXPECT_EQ(peer.TakeMessage(), Octets({9}));
    EXPECT_TRUE(peer.WaitForClose());
    EXPECT_THAT(server.messages, ElementsAre(Octets({1})));
    EXPECT_THAT(server.events, ElementsAre("Test-0 left"));
}

TEST_F(ServerTest, EventsMayStopTheServerWhileItWalksItsClients)
{
    RawPeer peers[] = {Connect(), Connect(), Connect()};
    for (RawPeer& peer : peers)
        peer.SendMessage(Zeros(1));
    // Stop is called from within the delivery of a message, and again from each departure that
    // Stop itself causes. The walk over the clients has to survive this, report each departure
    // once and report the stop once, after them.
    server.onReceive = [&](Socket&) { server.Stop(); };
    server.onClientDisconnected = [&] { server.Stop(); };

    ASSERT_TRUE(PumpUntil([&] {
        server.Update();
        return !server.IsListening();
    }));
    // The server has already stopped, so this call must add no event.
    server.Stop();
    EXPECT_EQ(server.messages.size(), 1);
    EXPECT_THAT(server.events, ElementsAre("Test-0 left", "Test-1 left", "Test-2 left", "stopped"));
}

TEST_F(ServerTest, AnEventThatRunsAFrameSeesNoMessageOutOfTurn)
{
    RawPeer peer = Connect();
    std::vector<std::size_t> countsAfterFrame;
    server.onReceive = [&](Socket&) {
        // Runs a nested frame while a message is being delivered. The second message must wait
        // until the first handler has returned, so the counts are 1 and then 2; delivery from the
        // nested frame would make the first count 2.
        SocketSystem::Get().Pump();
        server.Update();
        countsAfterFrame.push_back(server.messages.size());
    };
    peer.SendBytes(Framed(Zeros(1000)) + Framed(Zeros(1000)));
    ASSERT_TRUE(ReceiveMessages(2));
    EXPECT_THAT(countsAfterFrame, ElementsAre(1, 2));
}

TEST_F(ServerTest, APortIsTakenWhileItsServerListensAndFreeAsSoonAsItStops)
{
    const int port = server.GetPort();
    const RawPeer peer = Connect();
    RecordingServer second;
    EXPECT_FALSE(second.Listen(port));
    EXPECT_FALSE(second.IsListening());
    // Listen stops the server first and reports both events even though the port could not be
    // taken.
    EXPECT_THAT(second.events, ElementsAre("stopped", "listen"));

    // A peer is still connected, so the server closes first, which in TCP can leave the old
    // connection lingering on the port. Listening there again must work all the same.
    server.Stop();
    EXPECT_TRUE(second.Listen(port));
}

TEST_F(ServerTest, ConnectionsBeyondTheLimitAreTurnedAway)
{
    std::vector<RawPeer> peers;
    while (std::ssize(peers) < Server::maxAcceptedSockets)
        peers.push_back(Connect());

    // The connection is made and then closed by the server, and the clients already accepted keep
    // their places.
    EXPECT_TRUE(RawPeer::ConnectTo(server.GetPort()).WaitForClose());
    EXPECT_EQ(server.GetClientCount(), Server::maxAcceptedSockets);
}

TEST_F(ServerTest, APumpReadsABoundedAmountFromAllConnectionsTogetherAndComesBackForTheRest)
{
    std::vector<RawPeer> flooders;
    for (int i = 0; i < 4; ++i)
        flooders.push_back(Connect());
    RawPeer other = Connect();

    const RawBytes line = Framed(MakePattern(1000, 0));
    constexpr int linesEach = 200;
    RawBytes flood;
    for (int i = 0; i < linesEach; ++i)
        flood.insert(flood.end(), line.begin(), line.end());
    for (RawPeer& flooder : flooders)
        flooder.SendBytes(flood);
    other.SendMessage(Words({7}));

    // One read of a socket may overrun the budget, and each connection's first read comes on top of it.
    SocketSystem::Get().Pump();
    // The budget in whole lines, with 2 for rounding and the read that overruns it, and 5 for the
    // first reads of the four flooders and the other peer.
    const int mostLinesInAPump = SocketSystem::maxReadBytesPerPump / int(line.size()) + 2 + 5;
    EXPECT_GT(std::ssize(server.messages), 0);
    EXPECT_LE(std::ssize(server.messages), mostLinesInAPump);

    // 801 messages: what the first pump left behind must arrive through later ones, with none
    // lost.
    ASSERT_TRUE(ReceiveMessages(4 * linesEach + 1));
    EXPECT_EQ(std::ranges::count(server.messages, Words({7})), 1);
}

TEST_F(ServerTest, AClientThatSendsMoreThanAMegabyteInASecondIsClosed)
{
    RawPeer flooder = Connect();
    // Half the maximum is 500,000 bytes. Two chunks make up the megabyte and are delivered; the
    // third, in the same second, closes the connection.
    const RawBytes chunk = MakePattern(Socket::maxMessageLength / 2, 1);
    for (int i = 0; i < 3; ++i)
        flooder.SendMessage(chunk);
    EXPECT_TRUE(flooder.WaitForClose());
    EXPECT_EQ(server.messages.size(), 2u);

    AdvanceTime(1.0);
    RawPeer steady = Connect();
    for (int second = 0; second < 3; ++second)
    {
        steady.SendMessage(chunk);
        // The flooder's two messages are still in the list, so the counts to wait for are 3, 4 and
        // 5.
        ASSERT_TRUE(ReceiveMessages(3 + second));
        AdvanceTime(1.0);
    }
    EXPECT_EQ(server.GetClientCount(), 1);
}

TEST_F(ServerTest, WhatWaitsWhileTheServerIsLateCountsAgainstAllTheTimeInWhichItWasSent)
{
    // The server reads nothing for 1.2 s, and then all that waits at once: 1.2 MB is within the megabyte a second,
    // and 1.6 MB is not, so that the fourth message is not handed on. A server that counted from its first late read
    // would close both after two.
    const RawBytes message = Framed(MakePattern(400'000, 1));
    for (const int messageCount : {3, 4})
    {
        const bool isKept = messageCount == 3;
        RawPeer peer = Connect();
        server.Update();
        server.messages.clear();
        // A send of this size may block until the server reads, so it needs a thread of its own.
        // It must not pump there, because the server is pumped on the test's thread.
        std::thread sender([&] {
            for (int i = 0; i < messageCount; ++i)
                peer.SendBytesWithoutPumping(message);
        });
        AdvanceTime(1.2);
        // Ends on either outcome: all the messages have come, or the client has been closed.
        EXPECT_TRUE(
            PumpUntil([&] { return std::ssize(server.messages) >= messageCount || server.GetClientCount() == 0; }));
        sender.join();
        EXPECT_EQ(server.GetClientCount(), isKept ? 1 : 0) << messageCount;
        EXPECT_EQ(std::ssize(server.messages), 3) << messageCount;
        peer.Abort();
        ASSERT_TRUE(WaitForClientCount(0));
    }
}

TEST_F(ServerTest, PingsLeaveAfterMoreThanFiveSeconds)
{
    RawPeer peer = Connect();
    // The clock reaches 5.0, 8.0 and 12.999. Exactly five seconds is not enough, so the first ping
    // leaves at 8.0, and 4.999 seconds later the next is not yet due.
    for (const double seconds : {5.0, 3.0, 4.999})
    {
        AdvanceTime(seconds);
        server.Update();
    }
    EXPECT_EQ(peer.TakeMessage(), FloatWord(8.0f));
    EXPECT_TRUE(peer.HeardNothing());
}

TEST_F(ServerTest, AnEchoOfAnImpossibleTimeLeavesTheLatencyAsItWas)
{
    AdvanceTime(1.0);
    const RawPeer peer = Connect();
    const Socket& client = *server.clients[0];
    AdvanceTime(1.0);
    using Limits = std::numeric_limits<float>;
    // The client connected at 1.0 and the clock stands at 2.0. The echo of 1.5 gives a latency of
    // 0.5, which must outlast the rest: a time still to come, two from before the connection, one
    // that is not a number and an infinite one.
    for (const float sentTime : {1.5f, 2.5f, 0.5f, -1.0f, Limits::quiet_NaN(), -Limits::infinity()})
    {
        server.OnPingEcho(client, sentTime);
        EXPECT_EQ(server.GetLatency(client), 0.5f) << sentTime;
    }
}

} // namespace
} // namespace Velk
