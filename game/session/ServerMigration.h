#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "game/net/commands/records/GameServerMigration.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <array>

namespace Velk
{

class NetworkSystem;

/// The hand-over of the server role when the host of a running game is lost: the host names its successor in
/// advance; when the host goes, the successor starts a game server, every other peer reconnects to it and rejoins
/// under its old network id, and the lockstep goes on. The host also names a backup, the next peer in the same order:
/// when the successor is lost with the host, the backup takes over in its place. A peer that cannot migrate hands the
/// remote players to the computer and plays on alone.
class ServerMigration
{
public:
    /// The game server that a successor starts.
    static constexpr StringView migratedGameName = u"MigratedGame";

    /// Seconds after the loss of the host before the first reconnection, and between later attempts.
    static constexpr float firstReconnectDelay = 0.5f;
    static constexpr float retryReconnectDelay = 5.0f;

    /// Attempts to reach the successor before a peer turns to the backup, and to reach the backup before it takes the
    /// game for lost: the server that it tried is gone with the host.
    static constexpr int maxReconnectAttempts = 3;

    /// Seconds for which a successor keeps the seat of a player who has not come back for its holder alone; then the
    /// computer takes it over, as it does when a player leaves.
    static constexpr float seatHoldTime = 12.0f;

    explicit ServerMigration(NetworkSystem& owner) : owner(owner) {}

    /// The host: chooses its successor and tells every peer.
    void SendUpdate();

    /// Every peer: the host's latest plan, from its command.
    void TakePlan(const GameServerMigration& newPlan) { plan = newPlan; }
    const GameServerMigration& GetPlan() const { return plan; }

    /// The local game client has connected to a server: a later loss of it migrates.
    void OnConnected() { state.awaitingFirstConnection = false; }

    /// The local game client lost its server. Only in game.
    void OnDisconnectedFromServer();

    /// The successor's check of a rejoin: the id must hold a slot of the running game. Its server has checked the
    /// seat's secret already.
    bool CanRejoin(PlayerNetworkId id) const;
    void OnRejoinAnswer(JoinResult result);

    /// Once a frame in game, before the ticks: FinishMigration first.
    void FinishMigration();
    void Update();

    /// The successor, while it waits: whether the running game's player of the id has not come back yet, and
    /// giving up on that player.
    bool IsPlayerMissing(PlayerNetworkId id) const;
    void DropMissingPlayer(PlayerNetworkId id);

    /// Whether this peer has given up on the player of the id: the host that was lost, or a player that did not come
    /// back. Its seat keeps the id until the departure's clumped command clears it at one tick on every peer.
    bool IsPlayerGone(PlayerNetworkId id) const;

    /// Gives up the migration at the next frame.
    void Cancel() { state.cancelRequested = true; }
    bool IsCancelRequested() const { return state.cancelRequested; }

    /// Every field to its start.
    void Reset();

    bool IsMigrating() const { return state.isMigrating; }

    /// The successor was lost with the host, and the backup takes over: a rejoin shows the backup's secret.
    bool IsTurnedToBackup() const { return state.isTurnedToBackup; }

    /// Neither the host, its successor nor its backup could be reached, or the server dropped this peer: the player
    /// has been told, and the game goes no further.
    bool IsGameLost() const { return state.isGameLost; }
    bool IsNewServer() const { return state.isNewServer; }
    bool WasOldServer() const { return state.wasOldServer; }
    bool HasMigrated() const { return state.hasMigrated; }
    bool IsAwaitingFirstConnection() const { return state.awaitingFirstConnection; }
    EndPoint GetNewServerEndPoint() const;

    /// The developer overlay's lines.
    DynamicString GetStatusText() const;

private:
    /// The backup chosen beside the successor; an invalid id for none.
    PlayerNetworkId ChooseNewServer();
    void TurnToBackup();
    void MarkGone(PlayerNetworkId id);
    bool StartNewServer();
    void GiveUpOnNewServer();
    void DropPlayersPastTheirSeatHold();
    void GiveRemotePlayersToComputer();
    void ScheduleReconnect(float delay);
    /// The game goes no further on this peer, and the player is told why, by the string of the id.
    void LoseGame(StringView messageId);
    int CountMissingPlayers() const;

    /// What the plan does not hold, each at its start.
    struct State
    {
        bool awaitingFirstConnection = true;
        bool cancelRequested = false;
        bool isMigrating = false;
        bool isNewServer = false;
        bool wasOldServer = false;
        bool reconnectPending = false;
        int failedReconnectCount = 0; ///< Of the server now tried.
        bool isTurnedToBackup = false;
        PlayerNetworkId localId = invalidPlayerNetworkId; ///< The client's id when its server was lost.
        bool isGameLost = false;
        float reconnectTime = 0.0f;   ///< Program time.
        float serverStartTime = 0.0f; ///< Program time at which the successor began to hold the seats.
        bool hasMigrated = false;
        std::array<PlayerNetworkId, normalPlayerCount> goneIds{}; ///< Given up on; the rest invalid.
    };

    NetworkSystem& owner;
    GameServerMigration plan;
    State state;
};

} // namespace Velk
