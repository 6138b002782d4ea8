#include "tests/support/ConnectionFlood.h"

#include "game/net/transport/connection/GameMessages.h"
#include "game/net/transport/wire/Message.h"
#include "tests/support/network/RawBytes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <vector>

namespace Velk
{
namespace
{

int OpenConnection(int port)
{
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 && errno != EINPROGRESS)
    {
        close(handle);
        return -1;
    }
    return handle;
}

bool IsPending(ssize_t result)
{
    return result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN || errno == EINPROGRESS);
}

struct Flooder
{
    int handle = -1;
    bool floods = false; ///< Else it asks once and never reads.
    bool hasAsked = false;
};

} // namespace

ConnectionFlood::ConnectionFlood(int port) : port(port), thread([this] { Run(); }) {}

ConnectionFlood::~ConnectionFlood()
{
    isStopping = true;
    thread.join();
}

void ConnectionFlood::Run()
{
    const RawBytes hello = Framed(EncodeMessage(GameMessages::Hello{GameMessages::helloValue}));
    RawBytes hellos;
    for (int i = 0; i < 64; ++i)
        hellos.insert(hellos.end(), hello.begin(), hello.end());
    RawBytes question = hello;
    const RawBytes infoRequest = Framed(EncodeMessage(GameMessages::GameInfoRequest()));
    question.insert(question.end(), infoRequest.begin(), infoRequest.end());

    std::vector<Flooder> flooders(floodingCount);
    for (int i = 0; i < floodingCount; ++i)
        flooders[i].floods = i % 2 == 0;
    std::array<std::uint8_t, 4096> sink;

    while (!isStopping)
    {
        for (Flooder& flooder : flooders)
        {
            if (flooder.handle < 0)
            {
                flooder.handle = OpenConnection(port);
                openedCount += flooder.handle >= 0;
                continue;
            }
            // A closed connection shows when a send fails, or when a read finds its end.
            bool isClosed = false;
            if (flooder.floods || !flooder.hasAsked)
            {
                const RawBytes& bytes = flooder.floods ? hellos : question;
                const ssize_t sent = send(flooder.handle, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                isClosed = sent < 0 && !IsPending(sent);
                flooder.hasAsked = sent > 0;
            }
            else
            {
                pollfd state = {.fd = flooder.handle, .events = POLLRDHUP, .revents = 0};
                isClosed = poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
            }
            if (flooder.floods && !isClosed)
            {
                const ssize_t received = recv(flooder.handle, sink.data(), sink.size(), MSG_DONTWAIT);
                isClosed = received == 0 || (received < 0 && !IsPending(received));
            }
            if (isClosed)
            {
                close(flooder.handle);
                flooder = {.floods = flooder.floods};
                ++closedCount;
            }
        }
    }

    for (const Flooder& flooder : flooders)
    {
        if (flooder.handle >= 0)
            close(flooder.handle);
    }
}

} // namespace Velk
