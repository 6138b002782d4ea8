#pragma once

// The clocks of the machine.

#include <chrono>

namespace Velk::Os
{

/// A date and a time of day in the user's time zone.
struct LocalTime
{
    int year = 0;
    int month = 0;     ///< 1 is January.
    int dayOfWeek = 0; ///< 0 is Sunday.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

/// Since an arbitrary moment. It never goes back.
std::chrono::nanoseconds GetMonotonicTime();

LocalTime GetLocalTime();

} // namespace Velk::Os
