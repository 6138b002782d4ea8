#include "platform/os/Interrupt.h"

#include <atomic>
#include <csignal>

namespace Velk::Os
{
namespace
{

/// The status that a shell gives a process that a signal ended is this plus the signal's number.
constexpr int signalledExitStatus = 128;

// A signal handler may touch nothing but a lock-free atomic.
std::atomic<int> requestingSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void TakeRequest(int signal)
{
    int none = 0;
    if (!requestingSignal.compare_exchange_strong(none, signal))
    {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace

void CatchInterrupts()
{
    requestingSignal = 0;
    std::signal(SIGINT, TakeRequest);
    std::signal(SIGTERM, TakeRequest);
}

bool IsInterruptRequested()
{
    return requestingSignal != 0;
}

int GetInterruptedExitStatus()
{
    return signalledExitStatus + requestingSignal;
}

} // namespace Velk::Os
