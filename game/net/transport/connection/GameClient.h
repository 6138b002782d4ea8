#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "game/net/transport/connection/FakeLagQueue.h"
#include "game/net/transport/connection/GameMessages.h"
#include "game/net/transport/connection/GameServerInfo.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/sockets/Client.h"

#include <chrono>

namespace Velk
{

class GameClientImpl;
class GameRelay;
class ReceivedMessage;

namespace GameMessages
{
struct JoinAnswer;
} // namespace GameMessages

enum class GameClientJoinState
{
    NotJoined,
    JoinRequested,
    Joined
};

/// A peer's connection to the game server; the host has one too. Requests are dropped while it is not connected.
class GameClient
{
public:
    /// The callbacks are borrowed.
    explicit GameClient(GameClientImpl& callbacks) : callbacks(callbacks) {}

    // A host may be known by two addresses. Connect either or both: the first where a game server answers is kept.

    Client& GetPublicEndPoint() { return publicEndPoint; }
    Client& GetPrivateEndPoint() { return privateEndPoint; }

    /// The relay is borrowed, and stands in for the connection until Disconnect.
    void SetRelay(GameRelay& newRelay) { relay = &newRelay; }
    GameRelay* GetRelay() const { return relay; }

    /// Connecting until a game server has answered.
    ClientConnectionState GetConnectionState() const;
    GameClientJoinState GetJoinState() const { return joinState; }
    PlayerNetworkId GetPlayerNetworkId() const { return playerNetworkId; }

    /// For the answer to a relayed join, which does not pass through here.
    void SetPlayerNetworkId(PlayerNetworkId id) { playerNetworkId = id; }

    /// Whether the game info is that of this connection, and not of an earlier one.
    bool HasGameInfo() const { return hasGameInfo; }
    const GameServerInfo& GetGameInfo() const { return gameInfo; }

    /// A relay needs the game's name; a server needs the password, and the port on which this peer would host.
    void SendJoinRequest(StringView password, StringView gameName, int hostPort, const JoiningPlayer& player);

    /// Asks the server that took over a running game for this peer's old place, with the secret that the lost server
    /// gave with it for the successor, or for the backup when the backup took over. Only while not joined.
    void SendJoinByPlayerId(PlayerNetworkId id, int hostPort, bool isToBackup);

    /// The seats that the server asked this peer to hold, as its successor, for their peers' rejoins. They and this
    /// peer's own secret outlast the connection, for the migration after it, until the next join request.
    const HeldSeats& GetSeatsToHold() const { return seatsToHold; }

    /// Who the server named to take over should it and its successor be lost together; it outlasts the connection as
    /// the seats do.
    const GameMessages::BackupServer& GetBackupServer() const { return backupServer; }

    /// Whether the server said, before the connection closed, that it dropped this peer: the peer was cut off, and the
    /// server is not lost. It outlasts the connection, until the next join request.
    bool WasDropped() const { return wasDropped; }

    /// Dropped with a relay, which takes command data itself.
    void SendCommandData(ByteSpan bytes);
    void Disconnect();

    /// Once a frame.
    void Update();

    /// Delays command data on its way to the server.
    void SetFakeLag(std::chrono::milliseconds lag) { delayedPackets.SetLag(lag); }

    /// For the developer overlay.
    DynamicString GetStatusText() const;

private:
    /// The connection to one of the host's addresses.
    class ProxyClient final : public Client
    {
    public:
        ProxyClient(GameClient& owner, StringView name);

        /// A game server has answered the hello.
        bool IsConfirmed() const { return confirmed; }
        ClientConnectionState GetHandshakeState() const;
        void Update() override;

    private:
        void OnConnected() override;
        void OnDisconnected(int code, StringView text) override;
        void OnReceive(ByteSpan frame) override;
        void OnHelloAnswer(const ReceivedMessage& message);

        GameClient& owner;
        bool confirmed = false;
    };

    void OnEndPointConfirmed(ProxyClient& endPoint);
    void OnEndPointDisconnected(ProxyClient& endPoint, int code);
    void OnReceive(ProxyClient& endPoint, const ReceivedMessage& message);
    void OnGameInfo(const GameServerInfo& info);
    void OnJoinAnswer(const GameMessages::JoinAnswer& answer);
    void ReportDisconnection(int code);

    ProxyClient& GetOther(const ProxyClient& endPoint);
    const Client& GetConnection() const;
    void SendToServer(ByteSpan message);
    void SendCommandPacket(ByteSpan packet);
    void SendDelayedPackets();

    GameClientImpl& callbacks;
    GameClientJoinState joinState = GameClientJoinState::NotJoined;
    PlayerNetworkId playerNetworkId = invalidPlayerNetworkId;
    SeatSecret seatSecret{};
    SeatSecret backupSeatSecret{};
    HeldSeats seatsToHold;
    GameMessages::BackupServer backupServer;
    bool wasDropped = false;
    bool hasGameInfo = false;
    GameServerInfo gameInfo;
    FakeLagQueue delayedPackets;
    ProxyClient publicEndPoint{*this, u"PublicEndPoint"};
    ProxyClient privateEndPoint{*this, u"PrivateEndPoint"};
    GameRelay* relay = nullptr;
};

} // namespace Velk
