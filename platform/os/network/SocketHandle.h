#pragma once

#include "platform/os/FileHandle.h"
#include "platform/os/network/EndPoint.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <system_error>

namespace Velk::Os
{

/// The outcome of one attempt to send or to receive.
struct Transfer
{
    /// Nothing could be moved now, but nothing is wrong.
    bool WouldBlock() const { return error == std::errc::operation_would_block; }

    int byteCount = 0;
    std::error_code error;
};

/// An IPv4 socket of the operating system. It never blocks, never raises a signal and closes itself.
/// One that could not be opened fails every operation.
class SocketHandle
{
public:
    SocketHandle() = default;
    static SocketHandle OpenTcp();
    static SocketHandle OpenUdp();

    bool IsOpen() const { return file.IsOpen(); }
    int GetDescriptor() const { return file.GetDescriptor(); }

    /// All zero while there is none.
    EndPoint GetLocalEndPoint() const;
    EndPoint GetRemoteEndPoint() const;

    // Options. A socket that does not have one ignores it.

    /// Lets a port be bound while closed connections still linger on it.
    void AllowAddressReuse();
    void AllowBroadcast();
    void EnableKeepAlive(std::chrono::seconds idleTime, std::chrono::seconds probeInterval);

    /// Small segments leave without waiting for earlier ones to be acknowledged.
    void DisableSendDelay();

    /// Port 0 stands for any free port.
    std::error_code Bind(const EndPoint& local);
    std::error_code Listen(int backlog);

    /// Not open when no connection waits.
    SocketHandle Accept();

    /// After `operation_in_progress` the socket becomes writable once the outcome is known; TakeError then tells it.
    std::error_code Connect(const EndPoint& remote);
    std::error_code TakeError();

    Transfer Send(std::span<const std::uint8_t> bytes);
    Transfer SendTo(const EndPoint& destination, std::span<const std::uint8_t> datagram);

    /// No bytes and no error: the peer has closed the connection.
    Transfer Receive(std::span<std::uint8_t> bytes);

    /// A datagram that does not fit is dropped with the error `message_size`.
    Transfer ReceiveFrom(std::span<std::uint8_t> datagram, EndPoint& sender);

    /// The peer reads the end of the stream after what was sent.
    void ShutDownSending();
    void Close() { file.Close(); }

    /// Closes by resetting the connection: unsent bytes are dropped, and nothing lingers.
    void Abort();

private:
    explicit SocketHandle(int descriptor) : file(descriptor) {}

    FileHandle file;
};

} // namespace Velk::Os
