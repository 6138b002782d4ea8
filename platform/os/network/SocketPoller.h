#pragma once

#include <chrono>
#include <vector>

struct pollfd;

namespace Velk::Os
{

class SocketHandle;

enum class SocketReadiness
{
    Readable, ///< Bytes, the end of the stream or a connection wait to be taken.
    Writable
};

/// Asks about many sockets in one system call, without waiting unless asked to.
class SocketPoller
{
public:
    SocketPoller();
    ~SocketPoller();

    void Clear();
    void Add(const SocketHandle& socket, SocketReadiness wanted);
    /// Waits up to the patience for a socket to be ready; a process that serves another may block in it.
    void Poll(std::chrono::milliseconds patience = {});

    /// By the order of adding. A socket with an error is ready, and one that is not open never is.
    bool IsReady(int index) const;

private:
    std::vector<pollfd> entries;
};

} // namespace Velk::Os
