#include "tests/support/SlowLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace Velk
{
namespace
{

using Time = std::chrono::steady_clock::time_point;

/// What the kernel may hold at either end of the link, in bytes: little beside a second of the link.
constexpr int kernelBufferBytes = 16 * 1024;

/// A direction that has been idle may then carry at once what it would carry in this part of a second.
constexpr int burstFraction = 50;

constexpr int pollMilliseconds = 1;

sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int OpenSmallSocket()
{
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    for (const int option : {SO_RCVBUF, SO_SNDBUF})
        setsockopt(handle, SOL_SOCKET, option, &kernelBufferBytes, sizeof(kernelBufferBytes));
    return handle;
}

/// On a free port, which it writes.
int Listen(int& port)
{
    const int handle = OpenSmallSocket();
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof(address);
    if (bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(handle, 1) != 0 ||
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the slow link could not listen");
    port = ntohs(address.sin_port);
    return handle;
}

/// One direction of the link: what it may carry grows with the time that passes, up to its burst.
class Direction
{
public:
    Direction(int from, int to, int bytesPerSecond, Time now)
        : from(from), to(to), bytesPerSecond(bytesPerSecond), lastTime(now)
    {}

    int GetSource() const { return from; }
    bool MayCarry() const { return allowance >= 1.0; }

    void Refill(Time now)
    {
        const double seconds = std::chrono::duration<double>(now - lastTime).count();
        allowance = std::min(allowance + seconds * bytesPerSecond, double(bytesPerSecond) / burstFraction);
        lastTime = now;
    }

    /// False once either end has closed.
    bool Carry()
    {
        if (!MayCarry())
            return true;
        const std::size_t wanted = std::min(bytes.size(), std::size_t(allowance));
        const ssize_t received = recv(from, bytes.data(), wanted, MSG_DONTWAIT);
        if (received < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        if (received == 0)
            return false;
        allowance -= double(received);
        for (ssize_t sent = 0; sent < received;)
        {
            const ssize_t result = send(to, bytes.data() + sent, std::size_t(received - sent), MSG_NOSIGNAL);
            if (result <= 0)
                return false;
            sent += result;
        }
        return true;
    }

private:
    int from;
    int to;
    int bytesPerSecond;
    double allowance = 0.0;
    Time lastTime;
    std::array<std::uint8_t, 64 * 1024> bytes;
};

} // namespace

SlowLink::SlowLink(int hostPort, int bytesPerSecond) : hostPort(hostPort), bytesPerSecond(bytesPerSecond)
{
    const int listening = Listen(port);
    thread = std::thread([this, listening] { Run(listening); });
}

SlowLink::~SlowLink()
{
    isStopping = true;
    thread.join();
}

void SlowLink::Run(int listening)
{
    pollfd waiting = {.fd = listening, .events = POLLIN, .revents = 0};
    while (!isStopping && poll(&waiting, 1, pollMilliseconds) <= 0)
        continue;
    const int joiner = isStopping ? -1 : accept(listening, nullptr, nullptr);
    close(listening);
    if (joiner < 0)
        return;

    const int host = OpenSmallSocket();
    const sockaddr_in address = LoopbackAddress(hostPort);
    if (connect(host, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
    {
        const Time start = std::chrono::steady_clock::now();
        std::array<Direction, 2> directions = {Direction(host, joiner, bytesPerSecond, start),
                                               Direction(joiner, host, bytesPerSecond, start)};
        bool isClosed = false;
        while (!isStopping && !isClosed)
        {
            // Waits for bytes only where they may go on; with none, it waits the poll's time.
            std::array<pollfd, 2> sources;
            nfds_t sourceCount = 0;
            for (const Direction& direction : directions)
            {
                if (direction.MayCarry())
                    sources[sourceCount++] = {.fd = direction.GetSource(), .events = POLLIN, .revents = 0};
            }
            poll(sources.data(), sourceCount, pollMilliseconds);
            const Time now = std::chrono::steady_clock::now();
            for (Direction& direction : directions)
            {
                direction.Refill(now);
                isClosed = isClosed || !direction.Carry();
            }
        }
    }
    close(host);
    close(joiner);
}

} // namespace Velk
