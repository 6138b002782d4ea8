#pragma once

// Hostile connections to a game server on loopback, kept up from a thread of the test while the game runs.

#include <atomic>
#include <thread>

namespace Velk
{

/// Keeps `floodingCount` connections to the server: half of them send hellos as fast as the server takes them, the
/// other half greet it and ask for its game, and then never read what comes back. A connection that the server
/// closes is opened again at once.
class ConnectionFlood
{
public:
    static constexpr int floodingCount = 64;

    explicit ConnectionFlood(int port);
    ~ConnectionFlood();
    ConnectionFlood(const ConnectionFlood&) = delete;
    ConnectionFlood& operator=(const ConnectionFlood&) = delete;

    /// Connections opened so far, and those that the server closed.
    int GetOpenedCount() const { return openedCount; }
    int GetClosedCount() const { return closedCount; }

private:
    void Run();

    int port = 0;
    std::atomic<bool> isStopping = false;
    std::atomic<int> openedCount = 0;
    std::atomic<int> closedCount = 0;
    std::thread thread;
};

} // namespace Velk
