/*
 * Closes through the system, which clears the pointer, so a repeated call does nothing.
 */
#include "game/net/transport/sockets/SocketEventCallback.h"

#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{

void SocketEventCallback::CloseSocket()
{
    if (socket)
        SocketSystem::Get().CloseSocket(*socket);
}

} // namespace Velk
