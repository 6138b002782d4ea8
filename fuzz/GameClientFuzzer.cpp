// Whatever answers at a host's two addresses, and whatever the game does inside the client's events, the game hears
// only from a server that has shown itself, and a disconnection leaves nothing behind.

#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/PeerScript.h"
#include "tests/support/ManualClock.h"
#include "tests/support/network/RawPeer.h"
#include "tests/support/network/RecordingGame.h"

#include <array>
#include <chrono>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

// Runs a game client against fake servers at its private and its public end point, with a script
// cut from the input. A step sends bytes from one server, hangs one up, or has the game act, and
// then the network is pumped and the client updated. The client's events come back as text, from
// which a flag tracks whether a server has shown itself. After the last step a disconnection must
// clear both that flag and the client's game information.
constexpr int endPointCount = 2;
constexpr int hostPort = 6112;

enum class GameAction
{
    LetTimePass,
    SendCommand,
    AddLag,
    Join,
    Rejoin,
    DisconnectInNextEvent,
    Count
};

class ClientUnderAttack
{
public:
    ClientUnderAttack()
    {
        guest.onEvent = [this](std::string_view event) { OnEvent(event); };
    }

    // Folds the step's peer onto the two end points, so peer 3 speaks for index 1, the public one.
    // Pumping comes before the update so that the client finds the step's bytes already delivered.
    void Run(const PeerScript::Step& step)
    {
        const int index = step.peer % endPointCount;
        if (step.action == PeerScript::Action::Game)
            Act(GameAction(step.Choose(int(GameAction::Count))), step.data);
        else if (step.action == PeerScript::Action::HangUp)
            servers[index].reset();
        else
            GetServer(index).SendBytes(step.GetWireBytes());

        PumpUntilQuiet();
        client.Update();
        Require(client.GetGameInfo().gameName.GetLength() < WireName::capacity, "the game's name ends in its field");
    }

    // Expects the flag to be down, so a client that still knew a server must have raised its
    // disconnected event by the time Disconnect returns.
    void CheckDisconnection()
    {
        for (std::optional<RawPeer>& server : servers)
            server.reset();
        client.Disconnect();
        Require(client.GetConnectionState() == ClientConnectionState::Disconnected, "the client disconnects");
        Require(!isServerKnown && !client.HasGameInfo(), "the game and the client forget a server that is gone");
    }

private:
    /// The far end of that end point, which is connected anew if need be.
    RawPeer& GetServer(int index)
    {
        Client& endPoint = index == 0 ? client.GetPrivateEndPoint() : client.GetPublicEndPoint();
        // Both ends must be alive. If either has gone, the pair is dropped and made again, because
        // a leftover half would leave the new peer and the end point on different connections.
        if (servers[index] && endPoint.IsConnected())
            return *servers[index];

        servers[index].reset();
        endPoint.Disconnect();
        endPoint.Connect(listener.GetEndPoint());
        return servers[index].emplace(listener.Accept());
    }

    // The step's data is the command to send, and for a rejoin its length supplies the flag: 3
    // bytes give true, 4 give false.
    void Act(GameAction action, ByteSpan data)
    {
        if (action == GameAction::LetTimePass)
            clock.Advance(2.0);
        else if (action == GameAction::SendCommand)
            client.SendCommandData(data);
        else if (action == GameAction::AddLag)
            client.SetFakeLag(std::chrono::seconds(1));
        else if (action == GameAction::Join)
            client.SendJoinRequest(u"p", u"Fuzz", hostPort, {.name = u"Guest"});
        else if (action == GameAction::Rejoin)
            client.SendJoinByPlayerId(1, hostPort, data.size() % 2 != 0);
        else
            disconnectsInNextEvent = true;
    }

    // The flag is brought up to date before any disconnection, since Disconnect may raise an event
    // of its own and enter this method again.
    void OnEvent(std::string_view event)
    {
        if (event.starts_with("disconnected"))
            isServerKnown = false;
        else if (event == "connected")
            isServerKnown = true;
        else
            Require(isServerKnown, "nothing reaches the game before the hello answer");

        // The exchange clears the plan before the call, so a nested event does not disconnect a
        // second time.
        if (std::exchange(disconnectsInNextEvent, false))
            client.Disconnect();
    }

    // Order matters from here on: the engine takes the clock's address, and the client is a
    // reference into the guest, so each must follow what it leans on.
    ManualClock clock;
    FuzzEngine engine{&clock};
    RawListener listener;
    RecordingGuest guest;
    GameClient& client = guest.client;
    std::array<std::optional<RawPeer>, endPointCount> servers;
    bool isServerKnown = false;
    bool disconnectsInNextEvent = false;
};

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::ClientUnderAttack client;
    Velk::PeerScript script({data, size});
    while (const auto step = script.Next())
        client.Run(*step);
    client.CheckDisconnection();
    return 0;
}
