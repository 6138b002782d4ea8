#include "platform/os/Interrupt.h"

#include <atomic>
#include <csignal>

namespace Velk::Os
{
namespace
{

// A signal handler may touch nothing but a lock-free atomic.
std::atomic<bool> isInterruptRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void TakeInterrupt(int /*signal*/)
{
    if (isInterruptRequested.exchange(true))
    {
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
    }
}

} // namespace

void CatchInterrupts()
{
    isInterruptRequested = false;
    std::signal(SIGINT, TakeInterrupt);
}

bool IsInterruptRequested()
{
    return isInterruptRequested;
}

} // namespace Velk::Os
