/*
 * Opens the TCP socket that awaits the lobby service's probe.
 */
#include "game/net/transport/lobby/GameHostTest.h"

#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{

NOXClient::GameHostTest::GameHostTest(int wantedPort) : port(wantedPort)
{
    Socket& listener = SocketSystem::Get().CreateSocket(u"GameHostTest-Socket", *this, SocketType::Tcp);
    // On failure the wanted port stays, so GetPort still has one to report.
    if (listener.Listen(wantedPort))
        port = listener.GetLocalEndPoint().port;
    else
        CloseSocket();
}

} // namespace Velk
