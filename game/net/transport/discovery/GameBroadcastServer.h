#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/discovery/GameBroadcastMessages.h"
#include "game/net/transport/sockets/SocketEventCallback.h"

namespace Velk
{

/// Tells whoever asks on the local network of the game that this machine hosts.
class GameBroadcastServer final : private SocketEventCallback
{
public:
    /// Answers on the port of the setting GameBroadcastPort from now on, unless another host here has taken it.
    void Open(StringView gameName, int gamePort);
    void Close() { CloseSocket(); }

    /// The port on which it answers, or 0.
    int GetPort() const;

private:
    void OnReceive(ByteSpan message, const EndPoint& sender) override;
    void FindAddress();

    GameBroadcastResponse announcement;
    float addressTime = 0.0f; ///< The program time at which the announced address was found.
};

} // namespace Velk
