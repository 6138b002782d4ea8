#pragma once

#include "engine/foundation/time/Clock.h"

#include <chrono>

namespace Velk
{

/// Time that passes only when a test says so.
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

    /// The calendar does not follow Advance.
    LocalTime localTime = {.year = 2031, .month = 3, .dayOfWeek = 5, .day = 7, .hour = 9, .minute = 5, .second = 30};

private:
    std::chrono::nanoseconds time = std::chrono::hours(1);
};

} // namespace Velk
