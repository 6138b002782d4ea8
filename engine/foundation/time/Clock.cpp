#include "engine/foundation/time/Clock.h"

namespace Velk
{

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
