/*
 * Gathers sockets into one array for poll() and reads the answers back by position, so a round
 * runs Clear, Add, Poll and then IsReady.
 */
#include "platform/os/network/SocketPoller.h"

#include "platform/os/network/SocketHandle.h"

#include <poll.h>

namespace Velk::Os
{

// Defined here because the vector needs pollfd as a complete type, which the header only declares.
SocketPoller::SocketPoller() = default;
SocketPoller::~SocketPoller() = default;

void SocketPoller::Clear()
{
    entries.clear();
}

void SocketPoller::Add(const SocketHandle& socket, SocketReadiness wanted)
{
    const short events = wanted == SocketReadiness::Readable ? POLLIN : POLLOUT;
    entries.push_back({.fd = socket.GetDescriptor(), .events = events});
}

void SocketPoller::Poll(std::chrono::milliseconds patience)
{
    // A failed call leaves every socket not ready, until the next one.
    if (!entries.empty())
        poll(entries.data(), entries.size(), int(patience.count()));
}

bool SocketPoller::IsReady(int index) const
{
    // Any returned bit counts, so an error or hang-up, which poll reports unasked, also makes a
    // socket ready.
    return entries[index].revents != 0;
}

} // namespace Velk::Os
