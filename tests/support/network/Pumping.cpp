#include "tests/support/network/Pumping.h"

#include "game/net/transport/sockets/SocketSystem.h"

#include <chrono>
#include <thread>

namespace Velk
{

bool PumpUntil(const std::function<bool()>& condition)
{
    // Generous: the sanitizers on a loaded machine make thousands of messages slow, and only a failure waits it out.
    constexpr std::chrono::seconds patience(30);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (!SocketSystem::Get().Pump())
            std::this_thread::yield();
    }
    return true;
}

void PumpUntilQuiet()
{
    while (SocketSystem::Get().Pump())
    {}
}

} // namespace Velk
