#pragma once

#include "engine/foundation/time/Clock.h"

#include <chrono>

namespace Velk
{

/// Time that passes only when a test says so, or the code under test sleeps.
class ManualClock final : public TimeSource
{
public:
    void Advance(double seconds)
    {
        // Rounding to microseconds lets 0.7f count as 700 milliseconds, though it is a little less.
        time += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    }

    std::chrono::nanoseconds GetMonotonicTime() const override { return time; }
    LocalTime GetLocalTime() const override { return localTime; }
    void Sleep(std::chrono::nanoseconds duration) const override { time += duration; }

    /// The calendar does not follow Advance.
    LocalTime localTime = {.year = 2031, .month = 3, .dayOfWeek = 5, .day = 7, .hour = 9, .minute = 5, .second = 30};

private:
    mutable std::chrono::nanoseconds time = std::chrono::hours(1);
};

} // namespace Velk
