// Whatever strangers send, and whatever the game does inside the server's events, the list of players stays sound and
// an honest client is still served.

#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/PeerScript.h"
#include "game/net/transport/connection/GameMessages.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/wire/Message.h"
#include "tests/support/ManualClock.h"
#include "tests/support/network/RawPeer.h"
#include "tests/support/network/RecordingGame.h"

#include <array>
#include <chrono>
#include <optional>
#include <set>
#include <utility>

namespace Velk
{
namespace
{

// Runs a game server against several scripted peers while the game interferes from within the
// server's own events. Each step makes sure that the server listens, lets a peer or the game act,
// pumps and updates, and then checks the list of players. Dropping a player and stopping the
// server are planned in one step and carried out by whichever event comes next. Once the script
// ends, a new peer says hello and must get the proper answer.
enum class GameAction
{
    LetTimePass,
    Broadcast,
    AddLag,
    ChangeMind,
    DropFirstPlayerInNextEvent,
    StopInNextEvent,
    Count
};

class ServerUnderAttack
{
public:
    ServerUnderAttack()
    {
        host.onEvent = [this](std::string_view) { ActInsideEvent(); };
    }

    // Starts by reviving the server, which an event of an earlier step may have stopped. The
    // step's peer indexes the array directly, so it must lie below PeerScript::peerCount.
    void Run(const PeerScript::Step& step)
    {
        KeepListening();
        if (step.action == PeerScript::Action::Game)
            Act(GameAction(step.Choose(int(GameAction::Count))), step.data);
        else if (step.action == PeerScript::Action::HangUp)
            peers[step.peer].reset();
        else
            GetPeer(step.peer).SendBytes(step.GetWireBytes());

        PumpUntilQuiet();
        server.Update();
        CheckPlayers();
    }

    void CheckThatItStillServes()
    {
        // A stop or a drop may still be planned, and without this it would strike during the
        // honest peer's hello.
        host.onEvent = nullptr;
        KeepListening();
        RawPeer honest = RawPeer::ConnectTo(server.GetPort());
        honest.SendMessage(EncodeMessage(GameMessages::Hello()));
        Require(honest.TakeMessage() == RawBytes(EncodeMessage(GameMessages::Hello{GameMessages::helloAnswerValue})),
                "the server answers a hello");
    }

private:
    void KeepListening()
    {
        if (server.IsListening())
            return;

        // Their connections ended with the server, so nothing that they sent would arrive.
        for (std::optional<RawPeer>& peer : peers)
            peer.reset();
        // A restart may land on another port, which is why peers ask the server for its port each
        // time they connect.
        Require(server.Start(u"Fuzz", anyFreePort, u"p"), "the server starts");
    }

    RawPeer& GetPeer(int index)
    {
        if (!peers[index])
            peers[index].emplace(RawPeer::ConnectTo(server.GetPort()));
        return *peers[index];
    }

    // Actions meant for an event are stored, not done. There is room for one, so a later plan
    // replaces an earlier one that no event has used.
    void Act(GameAction action, ByteSpan data)
    {
        // One second more than the ping interval, so that a single step is enough to make a ping
        // due.
        if (action == GameAction::LetTimePass)
            clock.Advance(Server::pingInterval + 1.0);
        else if (action == GameAction::Broadcast)
            server.BroadcastCommandData(data);
        else if (action == GameAction::AddLag)
            server.SetFakeLag(std::chrono::seconds(1));
        else if (action == GameAction::ChangeMind)
            host.admitsPlayers = !host.admitsPlayers;
        else
            plannedAction = action;
    }

    void ActInsideEvent()
    {
        // Taken out before it is carried out, as stopping or dropping may raise further events
        // that come back here. With no players, a planned drop is used up without effect.
        const auto action = std::exchange(plannedAction, std::nullopt);
        if (action == GameAction::StopInNextEvent)
            server.Stop();
        else if (action && !server.GetConnections().empty())
            server.DisconnectPlayer(server.GetConnections().front().playerNetworkId);
    }

    void CheckPlayers() const
    {
        // Starting with the invalid id in the set lets one insertion test two rules: a player with
        // that id fails just as a repeated id does.
        std::set<PlayerNetworkId> ids = {invalidPlayerNetworkId};
        std::set<const Socket*> sockets;
        for (const GameServer::ConnectionRecord& connection : server.GetConnections())
        {
            Require(ids.insert(connection.playerNetworkId).second, "each player has a valid id of their own");
            Require(sockets.insert(connection.socket).second, "a connection joins once");
            Require(connection.socket->IsOpen(), "each player is connected");
            const float latency = server.GetPlayerLatency(connection.playerNetworkId);
            // No round trip can have lasted longer than the program has run. A latency that is not
            // a number fails as well, because both comparisons are then false.
            Require(latency >= 0.0f && latency <= Clock::Get().GetProgramTime(), "a latency is a possible time");
        }
    }

    ManualClock clock;
    // Holds the clock's address, so the clock must be declared first and is destroyed after the
    // engine.
    FuzzEngine engine{&clock};
    RecordingHost host;
    GameServer& server = host.server;
    std::optional<GameAction> plannedAction;
    std::array<std::optional<RawPeer>, PeerScript::peerCount> peers;
};

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::ServerUnderAttack server;
    Velk::PeerScript script({data, size});
    while (const auto step = script.Next())
        server.Run(*step);
    server.CheckThatItStillServes();
    return 0;
}
