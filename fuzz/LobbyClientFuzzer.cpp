// Whatever the lobby service sends, and whatever the game does inside the client's events, the client's lists stay in
// order and in bounds, and a disconnection leaves nothing behind.

#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/PeerScript.h"
#include "game/net/transport/lobby/records/GameReport.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "tests/support/network/RecordingLobbyUser.h"
#include "tests/support/network/ScriptedLobby.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

// Puts a lobby client in front of a scripted service that may send anything, hang up, or be called
// on while the user logs in, hosts, joins or reports. After each step the client's three name
// lists must be within capacity and strictly sorted, and a client found unconnected must have
// nothing left of its session. A disconnection can also be planned to happen inside the next
// event. The run ends with a forced disconnection and the same check for leftovers.
enum class GameAction
{
    LogIn,
    Host,
    Join,
    Report,
    AdmitPlayers,
    DisconnectInNextEvent,
    Count
};

// Looks for a neighbour pair whose first name is greater than or equal to the second. Finding none
// proves strict order, which rules out duplicates too: "Ann", "Bob" passes, while "Ann", "Ann" and
// "Bob", "Ann" fail.
void CheckNames(std::span<const WireName> names, int capacity)
{
    Require(std::ssize(names) <= capacity, "a list of names keeps to its capacity");
    Require(std::ranges::adjacent_find(names, std::ranges::greater_equal(), &WireName::View) == names.end(),
            "names are distinct and in order");
}

class LobbyClientUnderAttack
{
public:
    LobbyClientUnderAttack()
    {
        user.onEvent = [this](std::string_view) {
            // Clears the plan before acting on it, because the disconnection may raise another
            // event.
            if (std::exchange(disconnectsInNextEvent, false))
                client.Disconnect();
        };
    }

    void Run(const PeerScript::Step& step)
    {
        if (step.action == PeerScript::Action::Game)
            Act(GameAction(step.Choose(int(GameAction::Count))));
        else if (step.action == PeerScript::Action::HangUp)
            session.reset();
        else
            GetService().SendBytes(GetWireBytes(step));

        PumpUntilQuiet();
        client.Update();
        CheckNames(client.GetPlayers(), NOXClient::maxPlayers);
        CheckNames(client.GetFriends(), NOXClient::maxFriends);
        CheckNames(client.GetChannelMembers(), NOXClient::maxChannelMembers);
        // The connection can end by a hang-up, by a planned disconnection or by the client's own
        // choice, and the same emptiness is asked for in each case.
        if (!client.IsConnected())
            CheckNothingIsLeft();
    }

    void CheckDisconnection()
    {
        session.reset();
        client.Disconnect();
        PumpUntilQuiet();
        CheckNothingIsLeft();
    }

private:
    /// A chat line is longer than any step, so the step's choice of a peer stretches its last byte instead.
    static RawBytes GetWireBytes(PeerScript::Step step)
    {
        // Peer 0 leaves the data as it is, while peer 3 adds 96 copies of the last byte.
        constexpr int repeatsPerPeer = 32;
        RawBytes data(step.data);
        // Empty data has no last byte to repeat.
        if (!data.empty())
            data.insert(data.end(), step.peer * repeatsPerPeer, step.data.back());
        // The step was taken by value, so the caller's stays unchanged. Its data must be replaced
        // before the wire bytes are made, or the stretching would be lost.
        step.data = data;
        return step.GetWireBytes();
    }

    /// The service's end of the connection, which is made anew if need be.
    RawPeer& GetService()
    {
        if (session && client.IsConnected())
            return session->GetPeer();

        // Sets a planned disconnection aside while the connection is rebuilt. An event raised by
        // Disconnect or Connect would otherwise spend it here, and could cut the connection that
        // Accept is about to take. It is put back once the session stands.
        const bool isDisconnectionDue = std::exchange(disconnectsInNextEvent, false);
        session.reset();
        client.Disconnect();
        client.Connect(lobby.GetEndPoint());
        session.emplace(lobby.Accept());
        disconnectsInNextEvent = isDisconnectionDue;
        return session->GetPeer();
    }

    // Several of these can come before any login or connection, since the script sets the order,
    // and the client has to bear that.
    void Act(GameAction action)
    {
        if (action == GameAction::LogIn)
            client.Login(u"account", u"password");
        else if (action == GameAction::Host)
            client.HostCustomGame({});
        else if (action == GameAction::Join)
            client.JoinCustomGame(u"Fuzz", u"password");
        else if (action == GameAction::Report)
            Report();
        else if (action == GameAction::AdmitPlayers)
            user.admitsPlayers = true;
        else
            disconnectsInNextEvent = true;
    }

    // Leaves any custom game and then sends an empty report. The status must be None straight
    // afterwards, without waiting for an answer and whether or not the client is connected.
    void Report()
    {
        client.LeaveCustomGame();
        client.SendMatchedGameReport({});
        Require(client.GetGameStatus() == LobbyGameStatus::None, "a report ends any game");
    }

    // Covers login, players, channel, games and sockets. A new piece of session state in the
    // client needs a line here, or its being left behind goes unnoticed.
    void CheckNothingIsLeft() const
    {
        Require(client.GetLoginState() == LobbyLoginState::NotLoggedIn && client.GetAccountName().empty(),
                "a disconnection logs out");
        Require(client.GetSelectedPlayer().empty() && client.GetPlayers().empty() && client.GetFriends().empty(),
                "a disconnection forgets the players");
        Require(client.GetChannel().empty() && client.GetChannelMembers().empty(),
                "a disconnection leaves the channel");
        Require(client.GetGameStatus() == LobbyGameStatus::None && client.GetCustomGames().empty(),
                "a disconnection forgets the games");
        // The count is for the whole socket system, so it also catches a socket that the client no
        // longer refers to.
        Require(!client.IsTestingHost() && SocketSystem::Get().GetSocketCount() == 0, "no socket stays open");
    }

    FuzzEngine engine;
    ScriptedLobby lobby;
    RecordingLobbyUser user;
    // Refers into the user declared above, which must therefore be built first.
    NOXClient& client = user.client;
    std::optional<ScriptedLobby::Session> session;
    bool disconnectsInNextEvent = false;
};

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::LobbyClientUnderAttack client;
    Velk::PeerScript script({data, size});
    while (const auto step = script.Next())
        client.Run(*step);
    client.CheckDisconnection();
    return 0;
}
