#pragma once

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

/// Asks about many sockets in one system call, without waiting.
class SocketPoller
{
public:
    SocketPoller();
    ~SocketPoller();

    void Clear();
    void Add(const SocketHandle& socket, SocketReadiness wanted);
    void Poll();

    /// By the order of adding. A socket with an error is ready, and one that is not open never is.
    bool IsReady(int index) const;

private:
    std::vector<pollfd> entries;
};

} // namespace Velk::Os
