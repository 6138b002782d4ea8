#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/StringView.h"
#include "platform/os/network/EndPoint.h"
#include "platform/os/network/SocketHandle.h"
#include "platform/os/network/SocketPoller.h"

#include <memory>

namespace Velk
{

class Socket;
class SocketEventCallback;
enum class SocketType;

/// How far the program shows itself on the network.
struct NetworkScope
{
    static NetworkScope Loopback() { return {Os::IpAddress::Loopback(), Os::IpAddress::Loopback()}; }

    Os::IpAddress localAddress = Os::IpAddress::Any(); ///< What sockets bind to.
    Os::IpAddress broadcastAddress = Os::IpAddress::Broadcast();
};

/// Owns the sockets of every client and server of the process, and raises their events. For the main thread only.
class SocketSystem : public GlobalSystem<SocketSystem>
{
public:
    /// While one exists, no socket is freed, and what is sent on a connection is gathered; it leaves with one system
    /// call for each socket when the last batch ends. A pump runs its events in one.
    class SendBatch
    {
    public:
        SendBatch() { ++system.batchDepth; }
        SendBatch(const SendBatch&) = delete;
        SendBatch& operator=(const SendBatch&) = delete;
        ~SendBatch();

    private:
        SocketSystem& system = Get();
    };

    SocketSystem();
    ~SocketSystem();

    const NetworkScope& GetScope() const { return scope; }
    void SetScope(const NetworkScope& newScope) { scope = newScope; }

    /// A new TCP or UDP socket, which takes the place of the one that the listener had.
    Socket& CreateSocket(StringView name, SocketEventCallback& listener, SocketType type);

    /// The same for an accepted connection.
    Socket& CreateSocket(StringView name, SocketEventCallback& listener, Os::SocketHandle connection);

    /// Parts the socket from its listener and frees its port. The object lasts until a pump ends, so a socket may be
    /// closed from inside its own event.
    void CloseSocket(Socket& socket);

    /// The listener will hear OnDisconnected when a pump ends.
    void ReportClosedSocket(Socket& socket);

    /// Once a frame: sends what is queued, completes and accepts connections, delivers what has arrived and reports
    /// failures. It never waits, and does nothing inside an event. Returns whether any socket had news.
    bool Pump();

    bool IsBatching() const { return batchDepth > 0; }

    /// What a pump reads from all its sockets together: a flood on many connections cannot hold up a frame. A socket
    /// that still has data when the budget is spent is read first by the next pump.
    static constexpr int maxReadBytesPerPump = 128 * 1024;
    bool HasReadBudget() const { return readBudget > 0; }

    void SpendReadBudget(int byteCount) { readBudget -= byteCount; }

    /// With those that are closed and not yet freed.
    int GetSocketCount() const { return sockets.GetCount(); }

private:
    Socket& AddSocket(StringView name, SocketEventCallback& listener, SocketType type, Os::SocketHandle handle);
    bool RaiseEvents();
    void FlushAll();
    bool ServeReadySockets();
    bool NotifyFailedSockets();
    void FreeClosedSockets();

    NetworkScope scope;
    DynamicVector<std::unique_ptr<Socket>> sockets; ///< In the order of creation.
    DynamicVector<Socket*> failedSockets;
    Os::SocketPoller poller;
    int batchDepth = 0;
    int readBudget = maxReadBytesPerPump;
    int firstServedIndex = 0; ///< Of the socket that the spent budget cut short.
};

} // namespace Velk
