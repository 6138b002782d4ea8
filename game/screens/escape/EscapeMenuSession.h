#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/sockets/Client.h"

#include <cstdint>

namespace Velk
{

class NetworkSystem;

/// What the escape menu asks of the network session that the game runs in. The inert answers are those of a game
/// without a connection: nothing leaves the game.
class EscapeMenuSession
{
public:
    virtual ~EscapeMenuSession() = default;

    virtual ClientConnectionState GetConnectionState() const { return ClientConnectionState::Disconnected; }

    /// This peer's game server runs: it hosts the game and may drop players.
    virtual bool IsServerRunning() const { return false; }
    virtual bool HasClientWithPlayerId(std::uint32_t /*networkId*/) const { return false; }
    virtual void DropPlayer(std::uint32_t /*networkId*/) {}

    // The hand-over of the server role.

    virtual bool IsMigrating() const { return false; }
    virtual bool IsNewServer() const { return false; }
    virtual bool IsMigrationCancelRequested() const { return false; }
    virtual void CancelMigration() {}

    /// The new server stops waiting for a player who has not reconnected.
    virtual void StopWaitingForPlayer(std::uint32_t /*networkId*/) {}

    /// The lobby's name of the user while logged in there; empty otherwise.
    virtual StringView GetLobbyPlayerName() const { return {}; }

    /// Leaves the running game for the front end: the session ends and the game stands still under the players'
    /// statistics, or a tutorial ends at once.
    virtual void ExitGameToFrontEnd() {}
};

/// The escape menu's view of the game program's network session.
class NetworkEscapeMenuSession final : public EscapeMenuSession
{
public:
    /// Borrowed.
    explicit NetworkEscapeMenuSession(NetworkSystem& network) : network(network) {}

    ClientConnectionState GetConnectionState() const override;
    bool IsServerRunning() const override;
    bool HasClientWithPlayerId(std::uint32_t networkId) const override;
    void DropPlayer(std::uint32_t networkId) override;
    bool IsMigrating() const override;
    bool IsNewServer() const override;
    bool IsMigrationCancelRequested() const override;
    void CancelMigration() override;
    void StopWaitingForPlayer(std::uint32_t networkId) override;
    StringView GetLobbyPlayerName() const override;
    void ExitGameToFrontEnd() override;

private:
    NetworkSystem& network;
};

} // namespace Velk
