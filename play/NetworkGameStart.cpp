#include "play/NetworkGameStart.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "platform/os/Interrupt.h"
#include "play/FramePacer.h"
#include "play/FrameRunner.h"
#include "play/GameOptions.h"
#include "play/GameStartFromOptions.h"
#include "play/ProgramOutput.h"
#include "play/Seating.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Velk
{
namespace
{

/// The name under which the program hosts a game.
constexpr StringView hostedGameName = u"kelvort";

/// How long a host that has reached the end waits for its players to leave before it stops its server.
constexpr std::chrono::seconds playersLeavingTimeout{10};

/// An address and port as the options give it; nothing when the address cannot be found.
std::optional<EndPoint> ResolveEndPoint(const std::string& text)
{
    const std::size_t colon = text.rfind(':');
    const IpAddress address = ResolveHostAddress(ToUtf16(text.substr(0, colon)));
    if (address == IpAddress::Unknown())
        return std::nullopt;
    return EndPoint{std::stoi(text.substr(colon + 1)), address};
}

/// Runs frames without a game until `isDone` holds; false as soon as `hasFailed` does, or the window is closed.
template<class Done, class Failed>
bool RunLobbyFrames(Game& game, FrameRunner& frames, bool isPaced, Done isDone, Failed hasFailed)
{
    FramePacer pacer;
    while (!isDone())
    {
        frames.RunFrame();
        if (hasFailed() || frames.IsClosed() || Os::IsInterruptRequested())
            return false;
        if (isPaced || !game.IsGameRunning())
            pacer.WaitForNextFrame();
    }
    return true;
}

/// The host: opens the seats, waits for every seat to be taken, and starts the game.
bool HostNetworkGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network,
                     Seating& seating)
{
    GameStart start;
    if (!MakeGameStart(options, start))
        return false;
    game.GetCommands().SetLobby(&seating);
    const PlayerSetup lobby = Seating::OpenSeats(start.playerSetup, options);
    if (!network.HostSession({}, start.galaxySetup, hostedGameName, lobby, SessionKind::LanHostNewGame))
        return false;
    PrintLine("Hosting a game on port " + std::to_string(*options.hostPort));

    RandomStreams::Get().simulation.SetSeed(options.seed);
    bool isStartSent = false;
    return RunLobbyFrames(
        game, frames, options.isPaced, [&] { return game.IsGameRunning(); },
        [&] {
            const bool isEveryoneSeated = network.GetGameClient().GetJoinState() == GameClientJoinState::Joined &&
                                          seating.FindFreeSlotOnEmptiestTeam(true) < 0;
            if (isEveryoneSeated && !isStartSent)
            {
                network.SendStartGameCommand();
                isStartSent = true;
            }
            return !network.IsServerRunning();
        });
}

/// A client: joins the host and waits for the game to start.
bool JoinNetworkGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network)
{
    const std::optional<EndPoint> host = ResolveEndPoint(options.joinAddress);
    if (!host)
    {
        PrintError("there is no address " + options.joinAddress);
        return false;
    }
    // The lobby of the joiner checks this program and its data against the host's, and leaves a host that differs.
    PlayerSetupLobby lobby(network.GetSessionSetup().playerSetup, game.GetCommands(), network);
    lobby.SetOpen(true);
    game.GetCommands().SetLobby(&lobby);
    network.JoinLanSession(*host);
    PrintLine("Joining the game at " + options.joinAddress);
    const bool hasStarted = RunLobbyFrames(
        game, frames, options.isPaced, [&] { return game.IsGameRunning(); },
        [&] { return network.GetConnectionState() == ClientConnectionState::Disconnected; });
    game.GetCommands().SetLobby(nullptr);
    if (!hasStarted)
        PrintError("could not join the game at " + options.joinAddress);
    return hasStarted;
}

} // namespace

bool StartNetworkGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network,
                      Seating& seating)
{
    game.SetNetwork(&network);
    const bool hasStarted = options.hostPort ? HostNetworkGame(options, game, frames, network, seating)
                                             : JoinNetworkGame(options, game, frames, network);
    if (!hasStarted)
        return false;
    if (options.lagMilliseconds)
    {
        const std::chrono::milliseconds lag(*options.lagMilliseconds);
        network.GetGameClient().SetFakeLag(lag);
        network.GetGameServer().SetFakeLag(lag);
    }
    PrintLine("Playing as player " + std::to_string(LocalPlayer::Get().GetIndex()) + " with network id " +
              std::to_string(network.GetLocalNetworkId()));
    return true;
}

void WaitForPlayersToLeave(NetworkSystem& network)
{
    const std::int64_t deadline = Clock::Get().GetCounter() + std::chrono::nanoseconds(playersLeavingTimeout).count();
    FramePacer pacer;
    while (network.GetGameServer().GetConnections().size() > 1 && Clock::Get().GetCounter() < deadline)
    {
        network.Update();
        pacer.WaitForNextFrame();
    }
}

} // namespace Velk
