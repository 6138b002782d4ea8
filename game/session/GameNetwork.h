#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/sockets/Client.h"

#include <cstdint>
#include <span>

namespace Velk
{

struct GalaxySetup;
struct GameServerMigration;
struct PlayerSetup;

/// The game's connection to the host, as the frames see it.
class GameNetwork
{
public:
    virtual ~GameNetwork() = default;

    /// First in every frame: the connections take in what has arrived.
    virtual void Update() {}

    /// While connected, the ticks that run are those the host grants.
    virtual ClientConnectionState GetConnectionState() const { return ClientConnectionState::Disconnected; }

    /// Hands a command message to the host, or from the host to every peer; false when no connection takes it.
    virtual bool SendCommandBytes(std::span<const std::uint8_t> /*message*/, bool /*toAll*/) { return false; }

    /// Whether this peer hosts the session, and the host's lobby slot.
    virtual bool IsHost() const { return true; }
    virtual int GetHostSlot() const { return -1; }

    /// While the server role passes to another peer.
    virtual bool IsMigrating() const { return false; }

    /// Whether this peer's game server is listening, which makes it the one that grants the ticks.
    virtual bool IsServerRunning() const { return false; }

    /// This peer's network id in the session; 0 for none.
    virtual std::uint32_t GetLocalNetworkId() const { return 0; }

    /// At the host: the latest round trip to the player in seconds, and whether the player's connection has joined.
    virtual float GetPlayerLatency(std::uint32_t /*networkId*/) const { return 0.0f; }
    virtual bool HasClientWithPlayerId(std::uint32_t /*networkId*/) const { return false; }

    /// At the host: closes the player's connection, which ends its part in the game as a departure does.
    virtual void DropPlayer(std::uint32_t /*networkId*/) {}

    /// Every frame of a running game, before its ticks: the hand-over of the server role moves on.
    virtual void UpdateMigration() {}

    /// A network game has ended on this peer, or its player left it.
    virtual void ResetSession() {}

    /// Every peer: the host's latest plan for handing the server role on.
    virtual void TakeMigrationPlan(const GameServerMigration& /*plan*/) {}

    /// Every peer, as the start command runs and before the galaxy is built.
    virtual void OnStartGameExecuted() {}

    /// The game has ended for this peer without a vote of the others, as a finished tutorial ends it: the session ends
    /// and the front end shows the screen that the game came from.
    virtual void ExitGameToFrontEnd() {}

    /// The name that the user plays under in the lobby; empty when not logged in there.
    virtual StringView GetLobbyPlayerName() const { return {}; }

    /// Takes the setups into the session and sends the start command as the host does; false when there is no session
    /// to take them, and the game sends the command itself.
    virtual bool StartHostedGame(const GalaxySetup& /*galaxySetup*/, const PlayerSetup& /*playerSetup*/)
    {
        return false;
    }
};

} // namespace Velk
