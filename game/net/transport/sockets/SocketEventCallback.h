#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/wire/Bytes.h"
#include "platform/os/network/SocketHandle.h"

namespace Velk
{

class Socket;

/// The listener of one socket, which closes when the listener goes.
/// An event may close any socket and destroy any listener, its own included.
class SocketEventCallback
{
public:
    SocketEventCallback() = default;
    SocketEventCallback(const SocketEventCallback&) = delete;
    SocketEventCallback& operator=(const SocketEventCallback&) = delete;
    virtual ~SocketEventCallback() { CloseSocket(); }

    /// Null until SocketSystem::CreateSocket, and once the socket is closed.
    Socket* GetSocket() const { return socket; }
    void CloseSocket();

    /// The connection could not be made. The code is never 0.
    virtual void OnSocketError(int /*code*/, StringView /*text*/) {}

    /// A connection that is not handed to SocketSystem::CreateSocket closes.
    virtual void OnAccept(Os::SocketHandle /*connection*/) {}
    virtual void OnConnected() {}

    /// The peer has left, or the socket has failed. It is for the listener to close it.
    virtual void OnDisconnected() {}
    virtual void OnReceive(ByteSpan /*message*/, const EndPoint& /*sender*/) {}

private:
    friend class SocketSystem;

    Socket* socket = nullptr;
};

} // namespace Velk
