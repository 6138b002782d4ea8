// No datagram may jam the announcing or the searching side, or put a name without an end on the list.

#include "engine/services/Settings.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/PeerScript.h"
#include "game/net/transport/discovery/GameBroadcastClient.h"
#include "game/net/transport/discovery/GameBroadcastServer.h"
#include "tests/support/network/RawPeer.h"

namespace Velk
{
namespace
{

// Plays a hostile stranger against both halves of game discovery at once: a server that announces
// a game and a client that searches for one. Input goes to the two as datagrams, first whole and
// then step by step, and the client's callback checks each find as it comes. At the end an honest
// peer carries a query to the server and its answer to the client, which must still list the game.
constexpr int gamePort = 6112;

class DiscoveryUnderAttack final : private GameBroadcastClientCallback
{
public:
    DiscoveryUnderAttack()
    {
        // The port setting is read in turn by both sides, so it must change between the two
        // openings: a free port for the server, then the stranger's port, so that the client's
        // first query lands with the stranger and gives away the client's address.
        Settings::Get().SetInt(SettingKey::GameBroadcastPort, anyFreePort);
        server.Open(u"Fuzz", gamePort);

        Settings::Get().SetInt(SettingKey::GameBroadcastPort, stranger.GetEndPoint().port);
        client.SetCallback(this);
        client.Open();
        searcher = stranger.TakeDatagram().sender;
    }

    void SendToBoth(ByteSpan datagram)
    {
        stranger.SendTo(OnLoopback(server.GetPort()), datagram);
        stranger.SendTo(searcher, datagram);
        PumpUntilQuiet();
    }

    void CheckThatTheGameIsStillFound()
    {
        RawDatagramPeer honest;
        honest.SendTo(OnLoopback(server.GetPort()), Framed(EncodeRecord(GameBroadcastQuery())));
        honest.SendTo(searcher, honest.TakeDatagram().bytes);

        // The address is loopback because the answer reaches the client from the honest peer. A
        // full list passes too, since forged games may have taken every place.
        const GameBroadcastResponse game = {IpAddress::Loopback(), u"Fuzz", gamePort};
        const auto isListedOrCrowdedOut = [&] {
            const auto games = client.GetResponses();
            return games.size() == GameBroadcastClient::maxResponses || (!games.empty() && games.back() == game);
        };
        Require(PumpUntil(isListedOrCrowdedOut), "the game is found");
    }

private:
    void OnGameFound(const GameBroadcastResponse& response, int index) override
    {
        Require(response.gameName.GetLength() < response.gameName.capacity, "a name ends in its field");
        Require(index < GameBroadcastClient::maxResponses, "the list is bounded");
    }

    FuzzEngine engine;
    GameBroadcastServer server;
    GameBroadcastClient client;
    RawDatagramPeer stranger;
    EndPoint searcher;
};

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::DiscoveryUnderAttack discovery;

    // The whole input goes first, because a step is too short to overflow a read.
    discovery.SendToBoth({data, size});
    Velk::PeerScript script({data, size});
    while (const auto step = script.Next())
        discovery.SendToBoth(step->GetWireBytes());
    discovery.CheckThatTheGameIsStillFound();
    return 0;
}
