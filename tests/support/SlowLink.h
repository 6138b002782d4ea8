#pragma once

// A network link of a home's speed between a game program that joins and its host, on loopback.

#include <atomic>
#include <thread>

namespace Velk
{

/// Listens on a loopback port of its own for one connection, connects it to the host, and carries the bytes of each
/// direction at no more than `bytesPerSecond`, from a thread of the test. The kernel holds little on its way, so what
/// the link cannot carry stays with the sender, as it does in front of a slow line.
class SlowLink
{
public:
    SlowLink(int hostPort, int bytesPerSecond);
    ~SlowLink();
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;

    /// Where the joining program connects.
    int GetPort() const { return port; }

private:
    void Run(int listening);

    int hostPort = 0;
    int bytesPerSecond = 0;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace Velk
