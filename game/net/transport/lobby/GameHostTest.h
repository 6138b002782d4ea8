#pragma once

#include "game/net/transport/lobby/NOXClient.h"
#include "game/net/transport/sockets/SocketEventCallback.h"

namespace Velk
{

/// Listens on the game's port for as long as it exists, so that the lobby service can try to reach it from outside.
/// A port that cannot be had is no error here: the probe fails, and the service says so.
class NOXClient::GameHostTest final : private SocketEventCallback
{
public:
    explicit GameHostTest(int wantedPort);

    /// Where the probe is to go.
    int GetPort() const { return port; }

private:
    void OnAccept(Os::SocketHandle probe) override { probe.ShutDownSending(); }

    int port;
};

} // namespace Velk
