/*
 * Wraps the socket calls of the system so that each outcome comes back as a value: an error code,
 * a Transfer or a handle that may not be open. A socket starts in OpenTcp, OpenUdp or Accept, all
 * of which make it non-blocking, so a call that would have to wait returns an error instead. End
 * points are converted to and from the system's form at each call, and the helpers at the top turn
 * raw results into the returned types.
 */
#include "platform/os/network/SocketHandle.h"

#include "platform/os/network/SocketAddress.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

namespace Velk::Os
{
namespace
{

constexpr int creationFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr int on = 1;

template<class Value>
void SetOption(int descriptor, int level, int option, const Value& value)
{
    // The result is dropped, so a caller does not learn that an option was refused. The size comes
    // from the type of the value, which must therefore be exactly what the option expects: an int
    // for most, a linger in Abort.
    setsockopt(descriptor, level, option, &value, sizeof(value));
}

EndPoint QueryEndPoint(int descriptor, int (*query)(int, sockaddr*, socklen_t*))
{
    sockaddr address = {};
    socklen_t size = sizeof(address);
    return query(descriptor, &address, &size) == 0 ? ToEndPoint(address) : EndPoint();
}

std::error_code ToError(int result)
{
    // Must directly follow the system call, before another one can overwrite the reason for the
    // failure.
    return result == 0 ? std::error_code() : GetLastError();
}

Transfer ToTransfer(ssize_t result)
{
    return result >= 0 ? Transfer{.byteCount = int(result)} : Transfer{.error = GetLastError()};
}

} // namespace

SocketHandle SocketHandle::OpenTcp()
{
    return SocketHandle(socket(AF_INET, SOCK_STREAM | creationFlags, IPPROTO_TCP));
}

SocketHandle SocketHandle::OpenUdp()
{
    return SocketHandle(socket(AF_INET, SOCK_DGRAM | creationFlags, IPPROTO_UDP));
}

EndPoint SocketHandle::GetLocalEndPoint() const
{
    return QueryEndPoint(GetDescriptor(), getsockname);
}

EndPoint SocketHandle::GetRemoteEndPoint() const
{
    return QueryEndPoint(GetDescriptor(), getpeername);
}

void SocketHandle::AllowAddressReuse()
{
    // Takes effect for a later Bind, so it has to be called first.
    SetOption(GetDescriptor(), SOL_SOCKET, SO_REUSEADDR, on);
}

void SocketHandle::AllowBroadcast()
{
    SetOption(GetDescriptor(), SOL_SOCKET, SO_BROADCAST, on);
}

void SocketHandle::EnableKeepAlive(std::chrono::seconds idleTime, std::chrono::seconds probeInterval)
{
    SetOption(GetDescriptor(), SOL_SOCKET, SO_KEEPALIVE, on);
    // The system takes these times as an int of whole seconds.
    SetOption(GetDescriptor(), IPPROTO_TCP, TCP_KEEPIDLE, int(idleTime.count()));
    SetOption(GetDescriptor(), IPPROTO_TCP, TCP_KEEPINTVL, int(probeInterval.count()));
}

void SocketHandle::DisableSendDelay()
{
    SetOption(GetDescriptor(), IPPROTO_TCP, TCP_NODELAY, on);
}

std::error_code SocketHandle::Bind(const EndPoint& local)
{
    const sockaddr address = ToSocketAddress(local);
    return ToError(bind(GetDescriptor(), &address, sizeof(address)));
}

std::error_code SocketHandle::Listen(int backlog)
{
    return ToError(listen(GetDescriptor(), backlog));
}

SocketHandle SocketHandle::Accept()
{
    // On Linux an accepted socket does not inherit the non-blocking mode of the listening one, so
    // the flags are given again.
    return SocketHandle(accept4(GetDescriptor(), nullptr, nullptr, creationFlags));
}

std::error_code SocketHandle::Connect(const EndPoint& remote)
{
    const sockaddr address = ToSocketAddress(remote);
    return ToError(connect(GetDescriptor(), &address, sizeof(address)));
}

std::error_code SocketHandle::TakeError()
{
    int error = 0;
    socklen_t size = sizeof(error);
    // Reading the pending error also clears it, so a second call reports success unless something
    // new went wrong.
    if (getsockopt(GetDescriptor(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        return GetLastError();
    return std::error_code(error, std::generic_category());
}

Transfer SocketHandle::Send(std::span<const std::uint8_t> bytes)
{
    // May take only part of the bytes; the caller sends the rest from byteCount on. The flag turns
    // a closed connection into an error instead of a SIGPIPE.
    return ToTransfer(send(GetDescriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Transfer SocketHandle::SendTo(const EndPoint& destination, std::span<const std::uint8_t> datagram)
{
    const sockaddr address = ToSocketAddress(destination);
    return ToTransfer(
        sendto(GetDescriptor(), datagram.data(), datagram.size(), MSG_NOSIGNAL, &address, sizeof(address)));
}

Transfer SocketHandle::Receive(std::span<std::uint8_t> bytes)
{
    return ToTransfer(recv(GetDescriptor(), bytes.data(), bytes.size(), 0));
}

Transfer SocketHandle::ReceiveFrom(std::span<std::uint8_t> datagram, EndPoint& sender)
{
    sockaddr address = {};
    socklen_t size = sizeof(address);
    // MSG_TRUNC makes the result the datagram's real size, even when it was cut. For 1500 bytes
    // arriving in a buffer of 1200 it is 1500, which the check below catches; without the flag it
    // would be 1200 and look complete.
    const ssize_t wholeSize = recvfrom(GetDescriptor(), datagram.data(), datagram.size(), MSG_TRUNC, &address, &size);
    if (wholeSize > std::ssize(datagram))
        return {.error = std::make_error_code(std::errc::message_size)};

    // Also reached when receiving failed, with the address still zero, so the sender means
    // something only without an error. An empty datagram gives zero bytes and no error, which here
    // is no sign of a closed connection.
    sender = ToEndPoint(address);
    return ToTransfer(wholeSize);
}

void SocketHandle::ShutDownSending()
{
    shutdown(GetDescriptor(), SHUT_WR);
}

void SocketHandle::Abort()
{
    // Lingering for zero seconds is what makes the close that follows reset the connection, so the
    // option has to be set before it.
    SetOption(GetDescriptor(), SOL_SOCKET, SO_LINGER, linger{.l_onoff = on, .l_linger = 0});
    Close();
}

} // namespace Velk::Os
