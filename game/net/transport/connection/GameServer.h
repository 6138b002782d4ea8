#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "game/net/transport/connection/FakeLagQueue.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/sockets/Server.h"

#include <chrono>
#include <span>

namespace Velk
{

class GameServerImpl;

namespace GameMessages
{
struct JoinRequest;
struct RejoinRequest;
} // namespace GameMessages

/// The host's end of a session: it admits players, gives them their network ids and carries their command data.
class GameServer final : public Server
{
public:
    static constexpr int maxPlayers = maxSeats;

    /// A connection that has joined.
    struct ConnectionRecord
    {
        Socket* socket = nullptr;
        PlayerNetworkId playerNetworkId = invalidPlayerNetworkId;
        int hostPort = 0;              ///< Where that peer would listen, should it become the server.
        SeatSecret seatSecret{};       ///< Shown to the successor.
        SeatSecret backupSeatSecret{}; ///< Shown to the backup, which never learns the other.
    };

    /// The callbacks are borrowed.
    explicit GameServer(GameServerImpl& callbacks) : Server(u"GameServer"), callbacks(callbacks) {}

    /// Ends the game it was serving. An empty password means none; only its first 20 characters count.
    bool Start(StringView newGameName, int port, StringView newPassword);

    /// In the order of joining.
    std::span<const ConnectionRecord> GetConnections() const { return connections; }
    bool HasClientWithPlayerId(PlayerNetworkId id) const { return FindConnection(id) != nullptr; }

    /// The latest round trip in seconds; 0 for an id that has not joined.
    float GetPlayerLatency(PlayerNetworkId id) const;

    /// A server that takes over a running game admits a rejoin only with the secret of its seat. Stopping forgets them.
    void HoldSeats(const HeldSeats& seats) { heldSeats = seats; }

    /// Tells the successor alone every seat of those who have joined, with its secret, for the successor to hold
    /// should it take over; tells the backup alone the same seats with their backup secrets; and tells everyone who
    /// the backup is. Neither of the two can take the other's seats: each holds secrets of its own.
    void SendSeatsTo(PlayerNetworkId successor, PlayerNetworkId backup);

    /// To everyone who has joined.
    void BroadcastCommandData(ByteSpan bytes);
    void DisconnectPlayer(PlayerNetworkId id);

    /// Delays command data on its way to all but the first connection, which is normally the host's own.
    void SetFakeLag(std::chrono::milliseconds lag) { delayedPackets.SetLag(lag); }

    /// For the developer overlay.
    DynamicString GetStatusText() const;

private:
    using Server::Listen;

    void OnStopped() override;
    void OnClientDisconnected(Socket& socket) override;
    void OnReceive(Socket& socket, ByteSpan frame) override;
    void OnUpdate() override { SendDelayedPackets(); }
    bool IsEstablished(const Socket& socket) const override { return FindConnection(socket) != nullptr; }
    void SendPing(Socket& socket, float time) override;

    void SendGameInfo(Socket& socket) const;
    void HandleJoinRequest(Socket& socket, const GameMessages::JoinRequest& request);
    void HandleJoinByPlayerId(Socket& socket, const GameMessages::RejoinRequest& request);
    JoinResult JudgeJoin(const Socket& socket, const GameMessages::JoinRequest& request);
    bool MayRejoin(const Socket& socket, const GameMessages::RejoinRequest& request);
    bool IsSeatHeldFor(PlayerNetworkId id, const SeatSecret& secret) const;
    PlayerNetworkId TakeNextPlayerId();
    void Admit(const ConnectionRecord& connection, const JoiningPlayer& player);
    void SendDelayedPackets();

    const ConnectionRecord* FindConnection(PlayerNetworkId id) const;
    const ConnectionRecord* FindConnection(const Socket& socket) const;

    GameServerImpl& callbacks;
    FixedString<50> gameName;
    FixedString<50> password;
    FixedVector<ConnectionRecord, maxPlayers> connections;
    PlayerNetworkId lastPlayerNetworkId = invalidPlayerNetworkId;
    HeldSeats heldSeats;
    FakeLagQueue delayedPackets;
};

} // namespace Velk
