/*
 * Drives a client's connection state from its own calls and its socket's events, and raises the
 * hooks as the state changes.
 */
#include "game/net/transport/sockets/Client.h"

#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{

EndPoint Client::GetRemoteEndPoint() const
{
    const Socket* socket = GetSocket();
    return socket ? socket->GetRemoteEndPoint() : EndPoint();
}

void Client::Connect(const EndPoint& server)
{
    OnConnecting(server);
    if (state != ClientConnectionState::Disconnected)
        return;

    // Set before the socket connects, so that a failure raised during that call is reported
    // instead of being ignored by EndConnection.
    state = ClientConnectionState::Connecting;
    SocketSystem::Get().CreateSocket(Format("%s-Socket", name), socketListener, SocketType::Tcp).Connect(server);
}

void Client::Send(ByteSpan message)
{
    if (Socket* socket = GetSocket())
        socket->Send(message);
}

void Client::Receive()
{
    if (Socket* socket = GetSocket())
        socket->Receive();
}

void Client::BeginConnection()
{
    state = ClientConnectionState::Connected;
    OnConnected();
}

void Client::EndConnection(int code, StringView text)
{
    socketListener.CloseSocket();
    if (state == ClientConnectionState::Disconnected)
        return;

    // Changed before the hook runs, so an override may call Connect again at once.
    state = ClientConnectionState::Disconnected;
    OnDisconnected(code, text);
}

} // namespace Velk
