#include "game/net/transport/sockets/Socket.h"

#include "engine/foundation/text/Utf.h"
#include "game/net/transport/sockets/Frame.h"
#include "game/net/transport/sockets/SocketEventCallback.h"
#include "game/net/transport/sockets/SocketSystem.h"

#include <array>
#include <chrono>
#include <utility>

namespace Velk
{
namespace
{

constexpr std::chrono::seconds keepAliveIdleTime(60);
constexpr std::chrono::seconds keepAliveProbeInterval(1);
// Connections that the system completes before the server accepts them. Ten would be filled by a few peers that
// reconnect as fast as they are closed, and an honest peer's handshake would then be dropped and retried for ever.
constexpr int listenBacklog = 128;
constexpr int maxReadSize = 1024;

// However fast a peer sends or connects, a frame ends. The rest waits for the next one.
constexpr int maxReadsPerPump = 256;
constexpr int maxAcceptsPerPump = 32;

} // namespace

Socket::Socket(StringView name, SocketEventCallback& listener, SocketType type, Os::SocketHandle openedHandle)
    : name(name), listener(&listener), type(type), handle(std::move(openedHandle)),
      localEndPoint(handle.GetLocalEndPoint()), remoteEndPoint(handle.GetRemoteEndPoint())
{
    if (type == SocketType::Udp)
        return;

    handle.AllowAddressReuse();
    handle.EnableKeepAlive(keepAliveIdleTime, keepAliveProbeInterval);

    // Every peer of a lockstep game waits for the slowest message. SendBatch does the gathering instead.
    handle.DisableSendDelay();
}

bool Socket::Bind(int port)
{
    if (handle.Bind({port, SocketSystem::Get().GetScope().localAddress}))
        return false;
    localEndPoint = handle.GetLocalEndPoint();
    return true;
}

bool Socket::Listen(int port)
{
    isListening = Bind(port) && !handle.Listen(listenBacklog);
    return isListening;
}

void Socket::Connect(const EndPoint& remote)
{
    if (!IsOpen())
        return;

    const std::error_code error = handle.Connect(remote);
    localEndPoint = handle.GetLocalEndPoint();
    if (!error)
        CompleteConnection();
    else if (error == std::errc::operation_in_progress)
        connectPending = true;
    else
        listener->OnSocketError(connectFailedCode, {});
}

void Socket::Close()
{
    Flush();
    handle.Close();
    canSend = false;
    canReceive = false;
}

Os::SocketReadiness Socket::GetAwaitedReadiness() const
{
    return connectPending ? Os::SocketReadiness::Writable : Os::SocketReadiness::Readable;
}

void Socket::OnReady()
{
    if (connectPending)
        FinishConnecting();
    else if (isListening)
        AcceptConnections();
    else
        ReceiveAll();
}

void Socket::FinishConnecting()
{
    connectPending = false;
    if (const std::error_code error = handle.TakeError())
        listener->OnSocketError(error.value(), ToUtf16(error.message()));
    else
        CompleteConnection();
}

void Socket::CompleteConnection()
{
    remoteEndPoint = handle.GetRemoteEndPoint();
    listener->OnConnected();
}

void Socket::AcceptConnections()
{
    for (int i = 0; i < maxAcceptsPerPump && IsOpen(); ++i)
    {
        Os::SocketHandle connection = handle.Accept();
        if (!connection.IsOpen())
            return;
        listener->OnAccept(std::move(connection));
    }
}

void Socket::Send(ByteSpan message)
{
    if (!HasRoomFor(message))
        Flush();
    if (!canSend)
        return;
    if (!HasRoomFor(message))
        return FailSending();

    sendBuffer.QueueMessage(message);
    if (!SocketSystem::Get().IsBatching())
        Flush();
}

bool Socket::HasRoomFor(ByteSpan message) const
{
    return sendBuffer.GetPendingCount() + Frame::prefixSize + std::ssize(message) <= maxSendBacklog;
}

void Socket::SendTo(const EndPoint& recipient, ByteSpan message)
{
    destination = recipient;
    sendBuffer.Clear();
    sendBuffer.QueueMessage(message);
    Flush();
}

void Socket::Flush()
{
    if (sendBuffer.IsEmpty() || connectPending || !canSend)
        return;

    const ByteSpan pending = sendBuffer.GetPending();
    const Os::Transfer sent = type == SocketType::Udp ? handle.SendTo(destination, pending) : handle.Send(pending);
    sendBuffer.Consume(sent.byteCount);
    if (sent.error && !sent.WouldBlock())
        FailSending();
}

void Socket::FailSending()
{
    // A stream must not go on after a gap. A lost datagram has no bearing on the next.
    canSend = type == SocketType::Udp;
    sendBuffer.Clear();
    SocketSystem::Get().ReportClosedSocket(*this);
}

void Socket::ReceiveAll()
{
    SocketSystem& system = SocketSystem::Get();
    for (int i = 0; i < maxReadsPerPump && (system.HasReadBudget() || !hasReceived); ++i)
    {
        if (!Receive())
            return;
    }
}

bool Socket::Receive()
{
    // A read from inside OnReceive would move the bytes that the listener is looking at.
    if (!canReceive || connectPending || isListening || isReceiving)
        return false;

    const SocketSystem::SendBatch batch;
    isReceiving = true;
    const bool hasRead = type == SocketType::Udp ? ReceiveDatagram() : ReceiveFromStream();
    isReceiving = false;
    return hasRead;
}

bool Socket::ReceiveDatagram()
{
    std::array<std::uint8_t, maxReadSize> bytes;
    EndPoint sender;
    const Os::Transfer received = handle.ReceiveFrom(bytes, sender);
    if (received.error)
        return !received.WouldBlock();

    const auto frame = DecodeRecord<Frame>(ByteSpan(bytes).first(received.byteCount));
    if (frame && frame->length == frame->bytes.size())
        listener->OnReceive(frame->bytes, sender);
    return true;
}

bool Socket::ReceiveFromStream()
{
    std::array<std::uint8_t, maxReadSize> bytes;
    const Os::Transfer received = handle.Receive(bytes);
    if (received.byteCount == 0)
    {
        if (!received.WouldBlock())
            FailReceiving();
        return false;
    }

    SocketSystem::Get().SpendReadBudget(int(received.byteCount));
    hasReceived = true;
    receivedByteCount += received.byteCount;
    receiveBuffer.QueueData(ByteSpan(bytes).first(received.byteCount));
    DeliverMessages();

    // A stream gives all that it holds, so a read that did not fill the buffer has emptied it.
    return received.byteCount == maxReadSize;
}

void Socket::DeliverMessages()
{
    while (IsOpen())
    {
        const auto frame = DecodeRecord<Frame>(receiveBuffer.GetPending());
        if (frame && frame->length > maxMessageLength)
            return FailReceiving();
        if (!frame || frame->length > frame->bytes.size())
            return;

        receiveBuffer.Consume(Frame::prefixSize + int(frame->length));
        listener->OnReceive(frame->bytes.first(frame->length), remoteEndPoint);
    }
}

void Socket::FailReceiving()
{
    canReceive = false;
    SocketSystem::Get().ReportClosedSocket(*this);
}

} // namespace Velk
