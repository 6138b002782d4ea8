/*
 * Derives program time from a monotonic counter, less its value at construction.
 */
#include "engine/foundation/time/Clock.h"

#include <thread>

namespace Velk
{

void TimeSource::Sleep(std::chrono::nanoseconds duration) const
{
    std::this_thread::sleep_for(duration);
}

// The counter is read through the source, so the source must be declared, and thus initialized,
// before it.
Clock::Clock(const TimeSource* source) : source(source ? *source : machine), counterAtStart(GetCounter()) {}

std::uint32_t Clock::GetTickCount() const
{
    return std::uint32_t(CounterToMilliseconds(GetCounter() - counterAtStart));
}

float Clock::GetProgramTime() const
{
    constexpr float secondsPerTick = 0.001f;
    return float(double(GetTickCount()) * secondsPerTick);
}

} // namespace Velk
