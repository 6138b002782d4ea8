/*
 * Runs a Client against raw listeners and peers and compares the order of its callbacks with an
 * expected list. RecordingClient turns each callback into a line of text, and WaitFor pumps until
 * the connection reaches the wanted state. A test therefore checks both what was reported and that
 * nothing was reported twice.
 */
#include "engine/foundation/text/Utf.h"
#include "game/net/transport/sockets/Client.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/network/RawPeer.h"

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using ClientTest = EngineTest;
using testing::ElementsAre;

class RecordingClient final : public Client
{
public:
    RecordingClient() : Client(u"Test") {}

    bool WaitFor(ClientConnectionState wanted) const
    {
        return PumpUntil([&] { return GetConnectionState() == wanted; });
    }

    std::vector<std::string> events;

private:
    void OnConnecting(const EndPoint&) override { events.push_back("connecting"); }
    void OnConnected() override { events.push_back("connected"); }
    void OnReceive(ByteSpan message) override { events.push_back(std::to_string(message.size()) + " bytes"); }

    void OnDisconnected(int code, StringView text) override
    {
        events.push_back(ToUtf8(Format("disconnected %d '%s'", code, text)));
    }
};

TEST_F(ClientTest, ConnectsOnceTalksAndHearsOfTheEndOnce)
{
    RawListener listener;
    RecordingClient client;
    // There is no connection yet, so this message is dropped: the first one that the server takes
    // is the 2 sent below.
    client.Send(Octets({1}));
    client.Connect(listener.GetEndPoint());
    // A second call while connecting announces itself again, but leaves one socket and leads to
    // one connected event.
    client.Connect(listener.GetEndPoint());
    client.Send(Octets({2}));
    EXPECT_EQ(SocketSystem::Get().GetSocketCount(), 1);
    const EndPoint ownEndWhileConnecting = client.GetSocket()->GetLocalEndPoint();

    RawPeer server = listener.Accept();
    EXPECT_EQ(server.TakeMessage(), Octets({2}));
    EXPECT_EQ(client.GetSocket()->GetName(), u"Test-Socket");
    EXPECT_EQ(ownEndWhileConnecting, server.GetRemoteEndPoint());
    EXPECT_EQ(client.GetRemoteEndPoint(), listener.GetEndPoint());

    server.SendMessage(Zeros(3));
    server.Close();
    ASSERT_TRUE(client.WaitFor(ClientConnectionState::Disconnected));
    // The peer has already ended the connection, so this call must not add a second disconnected
    // event.
    client.Disconnect();
    EXPECT_THAT(client.events, ElementsAre("connecting", "connecting", "connected", "3 bytes", "disconnected 0 ''"));
}

TEST_F(ClientTest, ARefusalKeepsItsCodeThoughTheOwnerSendsAndReceivesMeanwhile)
{
    const DeadPort port;
    RecordingClient client;
    client.Connect(port.GetEndPoint());
    // Sending and receiving on a connection that is about to fail must not use up the error, whose
    // code and text the event still has to carry.
    client.Send(Zeros(1));
    client.Receive();
    ASSERT_TRUE(client.WaitFor(ClientConnectionState::Disconnected));
    EXPECT_THAT(client.events,
                ElementsAre("connecting", "disconnected " + std::to_string(ECONNREFUSED) + " 'Connection refused'"));
}

TEST_F(ClientTest, AnUnknownAddressFailsAtOnce)
{
    RecordingClient client;
    client.Connect({1, IpAddress::Unknown()});
    // Nothing was pumped here, so both events came from within Connect.
    EXPECT_THAT(client.events, ElementsAre("connecting", "disconnected 1 ''"));
}

TEST_F(ClientTest, TheConnectionEndsWithTheClientOrWithTheSystem)
{
    RawListener listener;
    std::optional<RecordingClient> client(std::in_place);
    client->Connect(listener.GetEndPoint());
    RawPeer first = listener.Accept();
    // Destroys the first client and builds a new one in its place, which must close the first
    // connection.
    client.emplace();
    EXPECT_TRUE(first.WaitForClose());

    client->Connect(listener.GetEndPoint());
    RawPeer second = listener.Accept();
    Restart();
    // The restart took the socket away while the client lives on, so the client must hold no
    // pointer to it.
    EXPECT_EQ(client->GetSocket(), nullptr);
    EXPECT_TRUE(second.WaitForClose());
}

} // namespace
} // namespace Velk
