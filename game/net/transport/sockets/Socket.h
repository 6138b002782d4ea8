#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/sockets/SocketBuffer.h"
#include "game/net/transport/wire/Bytes.h"
#include "platform/os/network/SocketHandle.h"
#include "platform/os/network/SocketPoller.h"

#include <cstdint>

namespace Velk
{

class SocketEventCallback;

enum class SocketType
{
    Accepted, ///< The server's end of a TCP connection.
    Tcp,
    Udp
};

/// A non-blocking socket that sends and delivers whole messages. SocketSystem creates and owns it.
/// Sending never raises an event, and a socket that is closed ignores every request.
class Socket
{
public:
    /// A longer length prefix fails the connection.
    static constexpr int maxMessageLength = 1'000'000;

    /// So does a peer that leaves more than this many bytes untaken: room for the longest message and its prefix,
    /// and no more, so that a peer that never reads costs little.
    static constexpr int maxSendBacklog = 1 << 20;

    /// The error of a connection that could not even be begun. Other codes are the operating system's.
    static constexpr int connectFailedCode = 1;

    /// For diagnostics.
    StringView GetName() const { return name; }
    bool IsOpen() const { return listener != nullptr; }
    const EndPoint& GetLocalEndPoint() const { return localEndPoint; }
    const EndPoint& GetRemoteEndPoint() const { return remoteEndPoint; }

    /// Takes the port on every address of the system's scope.
    bool Bind(int port);

    /// Binds, and reports each incoming connection to the listener.
    bool Listen(int port);

    /// The listener hears OnConnected or OnSocketError, perhaps before this returns.
    void Connect(const EndPoint& remote);

    void AllowBroadcast() { handle.AllowBroadcast(); }

    /// One message on a connection. What the connection does not take now follows later, in order.
    void Send(ByteSpan message);

    /// One message as one datagram. It replaces an earlier one that could not leave yet.
    void SendTo(const EndPoint& recipient, ByteSpan message);

    /// Sends as much of what is queued as the network takes.
    void Flush();

    /// Reads once and delivers every message that is then whole. False when nothing more waits to be read.
    bool Receive();

    /// Every byte read from the connection so far, whether or not its message is whole yet.
    std::int64_t GetReceivedByteCount() const { return receivedByteCount; }

private:
    friend class SocketSystem;

    Socket(StringView name, SocketEventCallback& listener, SocketType type, Os::SocketHandle handle);

    void Close();

    Os::SocketReadiness GetAwaitedReadiness() const;
    void OnReady();
    void FinishConnecting();
    void CompleteConnection();
    void AcceptConnections();
    void ReceiveAll();

    bool ReceiveDatagram();
    bool ReceiveFromStream();
    void DeliverMessages();

    bool HasRoomFor(ByteSpan message) const;
    void FailSending();
    void FailReceiving();

    DynamicString name;
    SocketEventCallback* listener;
    SocketType type;
    Os::SocketHandle handle;
    EndPoint localEndPoint;
    EndPoint remoteEndPoint;
    EndPoint destination; ///< Of the datagram in the send buffer.
    SocketBuffer sendBuffer;
    SocketBuffer receiveBuffer;
    bool isListening = false;
    bool connectPending = false;
    bool isReceiving = false;

    // The directions fail apart, so that a peer's last words are still read after a send has failed.
    bool canSend = true;
    bool canReceive = true;
    bool hasReceived = false; ///< A connection's first read does not wait for the budget of its pump.
    std::int64_t receivedByteCount = 0;
};

} // namespace Velk
