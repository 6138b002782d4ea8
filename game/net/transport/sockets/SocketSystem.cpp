/*
 * Runs the sockets from a frame's pump: it polls them, raises events on their listeners, reports
 * failures, flushes what was queued and then frees what was closed. Closing cuts the link between
 * socket and listener at once, but the object keeps its place in the list until the pump frees it,
 * so indexes and references hold while events run. Failures are gathered in a list and told later,
 * which is why sending raises no event.
 */
#include "game/net/transport/sockets/SocketSystem.h"

#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketEventCallback.h"

#include <cassert>
#include <utility>

namespace Velk
{

SocketSystem::SendBatch::~SendBatch()
{
    // Batches nest: the one that Receive opens inside a pump ends without a flush, and the
    // outermost sends for all.
    if (--system.batchDepth == 0)
        system.FlushAll();
}

SocketSystem::SocketSystem() = default;

SocketSystem::~SocketSystem()
{
    for (const auto& socket : sockets)
        CloseSocket(*socket);
}

Socket& SocketSystem::CreateSocket(StringView name, SocketEventCallback& listener, SocketType type)
{
    assert(type != SocketType::Accepted);
    return AddSocket(name, listener, type,
                     type == SocketType::Udp ? Os::SocketHandle::OpenUdp() : Os::SocketHandle::OpenTcp());
}

Socket& SocketSystem::CreateSocket(StringView name, SocketEventCallback& listener, Os::SocketHandle connection)
{
    return AddSocket(name, listener, SocketType::Accepted, std::move(connection));
}

Socket& SocketSystem::AddSocket(StringView name, SocketEventCallback& listener, SocketType type,
                                Os::SocketHandle handle)
{
    // The old socket must let go first, or it would stay open with a pointer to a listener that no
    // longer knows it.
    listener.CloseSocket();
    sockets.PushBack(std::unique_ptr<Socket>(new Socket(name, listener, type, std::move(handle))));
    listener.socket = sockets.Back().get();
    return *listener.socket;
}

void SocketSystem::CloseSocket(Socket& socket)
{
    if (!socket.IsOpen())
        return;
    // The link goes before Close, whose last flush may fail and report the socket. Having no
    // listener by then, it is passed over by NotifyFailedSockets.
    std::exchange(socket.listener, nullptr)->socket = nullptr;
    socket.Close();
}

void SocketSystem::ReportClosedSocket(Socket& socket)
{
    // Both directions may fail before the next report, yet the listener is to hear of it once.
    if (!failedSockets.Contains(&socket))
        failedSockets.PushBack(&socket);
}

bool SocketSystem::Pump()
{
    if (IsBatching())
        return false;

    // The batch inside ends with a flush, after the failures were told, so a send that fails there
    // is reported by the next pump.
    const bool hadNews = RaiseEvents();
    FreeClosedSockets();
    return hadNews;
}

bool SocketSystem::RaiseEvents()
{
    // The end of the batch also sends what earlier frames could not.
    const SendBatch batch;
    const bool hadEvents = ServeReadySockets();
    const bool hadFailures = NotifyFailedSockets();
    return hadEvents || hadFailures;
}

void SocketSystem::FlushAll()
{
    for (const auto& socket : sockets)
        socket->Flush();
}

bool SocketSystem::ServeReadySockets()
{
    poller.Clear();
    for (const auto& socket : sockets)
        poller.Add(socket->handle, socket->GetAwaitedReadiness());
    poller.Poll();

    // Events only append to the list, so the indexes hold. Connections are read before new ones are accepted, so
    // that a peer's latest words count before a newcomer may push it out; after a pump whose budget ran out, the
    // socket that was cut short comes first.
    readBudget = maxReadBytesPerPump;
    const int polledCount = sockets.GetCount();
    // Sockets may have been freed since the index was kept, so it can lie past the end.
    const int firstIndex = firstServedIndex < polledCount ? firstServedIndex : 0;
    firstServedIndex = 0;
    bool hadEvents = false;
    for (const bool isListenerPass : {false, true})
    {
        for (int k = 0; k < polledCount; ++k)
        {
            // With 5 sockets and a first index of 3, the order is 3, 4, 0, 1, 2.
            const int i = (firstIndex + k) % polledCount;
            Socket& socket = *sockets[i];
            // The poll result outlives a socket that an earlier event closed; canReceive is false
            // for it by now.
            if (socket.isListening != isListenerPass || !poller.IsReady(i) || !socket.canReceive)
                continue;
            if (!HasReadBudget() && firstServedIndex == 0 && !socket.isListening && !socket.connectPending)
                firstServedIndex = i;
            socket.OnReady();
            hadEvents = true;
        }
    }
    return hadEvents;
}

bool SocketSystem::NotifyFailedSockets()
{
    if (failedSockets.IsEmpty())
        return false;

    // The list is taken whole, because a handler may report further sockets while this loop runs.
    // Those wait for the next pump.
    for (const Socket* socket : std::exchange(failedSockets, {}))
    {
        if (socket->IsOpen())
            socket->listener->OnDisconnected();
    }
    return true;
}

void SocketSystem::FreeClosedSockets()
{
    const auto isClosed = [](const auto& socket) { return !socket->IsOpen(); };
    // This list goes first, as its test looks into the sockets that the next line destroys.
    failedSockets.RemoveIf(isClosed);
    sockets.RemoveIf(isClosed);
}

} // namespace Velk
