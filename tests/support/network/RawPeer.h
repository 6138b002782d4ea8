#pragma once

// The far end of a connection or a datagram, on loopback, which a test scripts byte by byte. Whatever has to wait pumps
// the sockets of the process meanwhile, so the code under test runs; if that is in vain, it throws.

#include "game/net/transport/sockets/Addresses.h"
#include "platform/os/network/SocketHandle.h"
#include "tests/support/network/Pumping.h"
#include "tests/support/network/RawBytes.h"

#include <chrono>
#include <optional>

namespace Velk
{

constexpr EndPoint OnLoopback(int port)
{
    return {port, IpAddress::Loopback()};
}

/// One end of a TCP connection. It leaves by a reset, so that no port lingers.
class RawPeer
{
public:
    /// From the address, which may be any of the loopback network: a server sees each as another machine.
    static RawPeer ConnectTo(int port, IpAddress from = IpAddress::Loopback());

    explicit RawPeer(Os::SocketHandle connection);
    RawPeer(RawPeer&&) = default;
    ~RawPeer() { Abort(); }

    EndPoint GetLocalEndPoint() const { return handle.GetLocalEndPoint(); }
    EndPoint GetRemoteEndPoint() const { return handle.GetRemoteEndPoint(); }

    /// Exactly these bytes, or as many as the other end takes before it closes.
    void SendBytes(ByteSpan bytes);
    void SendMessage(ByteSpan message) { SendBytes(Framed(message)); }

    /// The same, waiting for room as a blocking socket would rather than pumping: for a thread of its own, while
    /// the test holds the other end back.
    void SendBytesWithoutPumping(ByteSpan bytes);

    /// The next message, without its prefix.
    RawBytes TakeMessage();

    /// The same if one is here already. It never pumps.
    std::optional<RawBytes> PollMessage();

    /// Blocks, without pumping, until a whole message is here, or false once the other end has closed or the patience
    /// has run out: for a process that serves another, whose user may take long.
    [[nodiscard]] bool AwaitMessage(std::chrono::milliseconds patience);

    /// Whether the other end, given its turn, has sent nothing that was not taken.
    bool HeardNothing();

    /// Whether the other end closes the connection. What it sent before can still be taken.
    [[nodiscard]] bool WaitForClose();

    void Close() { handle.Close(); }
    void Abort() { handle.Abort(); }

private:
    void ReadAvailable();
    bool HasWholeMessage() const;

    Os::SocketHandle handle;
    RawBytes received;
    bool hasOtherEndClosed = false;
};

/// Listens on a free port.
class RawListener
{
public:
    RawListener();

    EndPoint GetEndPoint() const { return handle.GetLocalEndPoint(); }
    RawPeer Accept();

    /// Blocks, without pumping, until a caller waits or the patience has run out.
    [[nodiscard]] bool AwaitCaller(std::chrono::milliseconds patience) const;

private:
    Os::SocketHandle handle = Os::SocketHandle::OpenTcp();
};

/// Holds a free port on which nothing listens, so that every connection to it is refused.
class DeadPort
{
public:
    DeadPort();

    EndPoint GetEndPoint() const { return handle.GetLocalEndPoint(); }

private:
    Os::SocketHandle handle = Os::SocketHandle::OpenTcp();
};

/// A UDP socket on a free port.
class RawDatagramPeer
{
public:
    struct Datagram
    {
        RawBytes bytes;
        EndPoint sender;
    };

    RawDatagramPeer();

    EndPoint GetEndPoint() const { return handle.GetLocalEndPoint(); }
    void SendTo(const EndPoint& recipient, ByteSpan bytes) { handle.SendTo(recipient, bytes); }
    Datagram TakeDatagram();

    /// The same if one is here already. It never pumps.
    std::optional<Datagram> PollDatagram();

private:
    Os::SocketHandle handle = Os::SocketHandle::OpenUdp();
};

} // namespace Velk
