#pragma once

#include "engine/foundation/text/StringView.h"

#include <cstdint>
#include <span>

namespace Velk
{

struct GameServerMigration;
struct GalaxySetup;
struct PlayerSetup;
struct SyncErrorInfo;

/// What commands need of the game session that carries them out: the transports, the lockstep grants and the game's
/// own flow. The defaults are those of a peer alone, between games: no connection, no grant, nothing started.
class CommandSession
{
public:
    virtual ~CommandSession() = default;

    // The transports.

    /// Hands a message to the relay, the game client or the game server, as `toAll` asks; false when none of them
    /// can take it, and the message then takes the local path.
    virtual bool SendCommandBytes(std::span<const std::uint8_t> /*message*/, bool /*toAll*/) { return false; }

    /// While the server role passes to another peer, simulation commands are not sent.
    virtual bool IsMigrating() const { return false; }

    /// Whether this peer hosts the session; a peer alone is its own host.
    virtual bool IsHost() const { return true; }

    /// The lobby slot, and so the player, of the host; -1 when it is this peer alone.
    virtual int GetHostSlot() const { return -1; }

    /// Whether this peer is connected to a game server, its own included.
    virtual bool IsConnected() const { return false; }

    // The lockstep grants.

    /// The ticks that this peer may still run, and all that it has been granted in this game.
    virtual int GetGrantedTicks() const { return 0; }
    virtual int GetTotalGrantedTicks() const { return 0; }
    virtual void GrantTicks(int /*ticks*/) {}

    // The game's flow.

    /// What the start command carries: a new game from the seed and setups, or the saved game that the setup names.
    virtual void StartGameFromCommand(int /*seed*/, const GalaxySetup& /*galaxySetup*/,
                                      const PlayerSetup& /*playerSetup*/)
    {}

    /// The host's pause toggle, asked for by the player.
    virtual void TogglePaused(int /*playerIndex*/) {}

    /// Every peer: the host's pause state.
    virtual void SetNetworkPaused(bool /*isPaused*/) {}

    /// The host: a client's checksum of a tick.
    virtual void ReportCheckSum(int /*tick*/, int /*playerIndex*/, std::uint32_t /*checkSum*/) {}

    /// Every peer at one tick: the host found that two peers' checksums differ.
    virtual void OnSyncErrorDetected(const SyncErrorInfo& /*info*/) {}

    /// Every peer: the host's plan for handing the server role on.
    virtual void UpdateMigration(const GameServerMigration& /*migration*/) {}

    /// A saved game under the name that the player asked for, written by every peer at the same tick, within the
    /// limits of saves by command.
    virtual void SaveGame(StringView /*name*/, int /*senderPlayerIndex*/) {}

    /// The player left a network game: its lobby slot loses its network id and the computer plays on for it.
    virtual void OnPlayerLeft(int /*playerIndex*/) {}

    /// Whether a recorded game is played back with every player's view, so that every chat line shows.
    virtual bool IsPlaybackFullyVisible() const { return false; }
};

} // namespace Velk
