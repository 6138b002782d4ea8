#pragma once

#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/wire/Bytes.h"

namespace Velk
{

class Socket;

/// What the game decides and does on the events of its GameServer. Each may drop players or stop the server.
class GameServerImpl
{
public:
    virtual ~GameServerImpl() = default;

    virtual void OnServerStopped() = 0;

    // Asked only of a request that has passed the server's own checks.

    virtual bool CanJoin(const Socket& connection, const JoiningPlayer& player) = 0;
    virtual bool CanRejoin(const Socket& connection, PlayerNetworkId id) = 0;

    virtual void OnCommandData(PlayerNetworkId sender, ByteSpan bytes) = 0;

    /// A player who rejoins comes as a friend of the host, without a name or any choice.
    virtual void OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player) = 0;
    virtual void OnPlayerDisconnected(PlayerNetworkId id) = 0;
};

} // namespace Velk
