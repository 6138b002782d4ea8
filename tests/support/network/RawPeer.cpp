/*
 * Drives loopback sockets by polling: an operation is tried again until it succeeds, with the
 * process's sockets pumped between tries or, in the blocking variants, with a wait on this socket
 * alone. A stream peer gathers whatever arrives in one buffer, from which whole messages are cut
 * by their four-byte length prefix. The Take methods repeat their Poll counterparts and throw when
 * the wait is in vain.
 */
#include "tests/support/network/RawPeer.h"

#include "platform/devices/ByteReader.h"
#include "platform/os/network/SocketPoller.h"

#include <array>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace Velk
{
namespace
{

using ReadBuffer = std::array<std::uint8_t, 65536>;

void WaitFor(const std::string& what, const std::function<bool()>& condition)
{
    if (!PumpUntil(condition))
        throw std::runtime_error("Waited in vain for " + what + ".");
}

/// Blocks until the socket is readable, or the patience has run out.
bool AwaitReadable(const Os::SocketHandle& handle, std::chrono::milliseconds patience)
{
    Os::SocketPoller poller;
    poller.Add(handle, Os::SocketReadiness::Readable);
    poller.Poll(patience);
    return poller.IsReady(0);
}

// Rounded up, so that 0.4 ms left still waits 1 ms; rounded down it would be zero, and the caller
// would give up before its deadline.
std::chrono::milliseconds GetTimeLeft(std::chrono::steady_clock::time_point deadline)
{
    return std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}

void BindToFreePort(Os::SocketHandle& handle)
{
    if (const std::error_code error = handle.Bind(OnLoopback(anyFreePort)))
        throw std::system_error(error);
}

} // namespace

RawPeer RawPeer::ConnectTo(int port, IpAddress from)
{
    Os::SocketHandle handle = Os::SocketHandle::OpenTcp();
    if (const std::error_code error = handle.Bind({anyFreePort, from}))
        throw std::system_error(error);
    handle.Connect(OnLoopback(port));
    // The connection is complete only once the handle reports the remote port, so the other end
    // must be pumped until then.
    WaitFor("a connection", [&] { return handle.GetRemoteEndPoint().port == port; });
    return RawPeer(std::move(handle));
}

RawPeer::RawPeer(Os::SocketHandle connection) : handle(std::move(connection))
{
    handle.DisableSendDelay();
}

void RawPeer::SendBytes(ByteSpan bytes)
{
    // Each try sends what fits and drops it from the front of the view. An error other than a full
    // buffer also ends the wait, so a closed connection does not throw here.
    WaitFor("room to send", [&] {
        const Os::Transfer sent = handle.Send(bytes);
        bytes = bytes.subspan(sent.byteCount);
        return bytes.empty() || (sent.error && !sent.WouldBlock());
    });
}

void RawPeer::SendBytesWithoutPumping(ByteSpan bytes)
{
    while (!bytes.empty())
    {
        const Os::Transfer sent = handle.Send(bytes);
        if (sent.error && !sent.WouldBlock())
            return;
        bytes = bytes.subspan(sent.byteCount);
        std::this_thread::yield();
    }
}

RawBytes RawPeer::TakeMessage()
{
    std::optional<RawBytes> message;
    WaitFor("a message", [&] { return (message = PollMessage()).has_value(); });
    return *message;
}

bool RawPeer::AwaitMessage(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Reads before looking at the clock, so a message that is already here counts even if the
    // patience is zero or the other end has closed. A readable socket may bring just part of a
    // message, hence the loop.
    for (ReadAvailable(); !HasWholeMessage(); ReadAvailable())
    {
        const std::chrono::milliseconds timeLeft = GetTimeLeft(deadline);
        if (hasOtherEndClosed || timeLeft <= timeLeft.zero() || !AwaitReadable(handle, timeLeft))
            return false;
    }
    return true;
}

std::optional<RawBytes> RawPeer::PollMessage()
{
    ReadAvailable();
    ByteReader reader(received);
    const std::uint32_t length = reader.Read32();
    const RawBytes message(reader.ReadBytes(length));
    // With the prefix or the body incomplete, the received bytes stay untouched for the next try.
    if (reader.HasRunOut())
        return std::nullopt;

    // Drops the prefix and the message, keeping what follows: of 12 bytes with a 3-byte message in
    // front, 5 remain unread and the first 7 go.
    received.erase(received.begin(), received.end() - reader.GetRemainingCount());
    return message;
}

bool RawPeer::HeardNothing()
{
    // Pumping comes first, so that what the other end still had to send is in the socket before
    // the read. Even part of a message counts as heard.
    PumpUntilQuiet();
    ReadAvailable();
    return received.empty();
}

bool RawPeer::WaitForClose()
{
    return PumpUntil([&] {
        // Keeps reading into the buffer, since the close shows only after the data before it.
        ReadAvailable();
        return hasOtherEndClosed;
    });
}

bool RawPeer::HasWholeMessage() const
{
    ByteReader reader(received);
    reader.Skip(reader.Read32());
    return !reader.HasRunOut();
}

void RawPeer::ReadAvailable()
{
    ReadBuffer bytes;
    while (!hasOtherEndClosed)
    {
        const Os::Transfer transfer = handle.Receive(bytes);
        if (transfer.WouldBlock())
            return;
        // A transfer of no bytes that is not merely a lack of data counts as the end, and stops
        // further reads for good.
        hasOtherEndClosed = transfer.byteCount == 0;
        received.insert(received.end(), bytes.begin(), bytes.begin() + transfer.byteCount);
    }
}

RawListener::RawListener()
{
    constexpr int backlog = 10;
    BindToFreePort(handle);
    handle.Listen(backlog);
}

RawPeer RawListener::Accept()
{
    Os::SocketHandle connection;
    WaitFor("a caller", [&] { return (connection = handle.Accept()).IsOpen(); });
    return RawPeer(std::move(connection));
}

bool RawListener::AwaitCaller(std::chrono::milliseconds patience) const
{
    return AwaitReadable(handle, patience);
}

DeadPort::DeadPort()
{
    BindToFreePort(handle);
}

RawDatagramPeer::RawDatagramPeer()
{
    BindToFreePort(handle);
}

RawDatagramPeer::Datagram RawDatagramPeer::TakeDatagram()
{
    std::optional<Datagram> datagram;
    WaitFor("a datagram", [&] { return (datagram = PollDatagram()).has_value(); });
    return *datagram;
}

std::optional<RawDatagramPeer::Datagram> RawDatagramPeer::PollDatagram()
{
    // Larger than the biggest UDP payload, so no datagram is cut short.
    ReadBuffer bytes;
    EndPoint sender;
    const Os::Transfer transfer = handle.ReceiveFrom(bytes, sender);
    if (transfer.error)
        return std::nullopt;
    return Datagram{RawBytes(ByteSpan(bytes).first(transfer.byteCount)), sender};
}

} // namespace Velk
