#pragma once

// The clocks of the machine.

#include <chrono>
#include <cstdint>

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

/// A file's time, in 100-nanosecond steps since 1601 as the file layer gives it, in the user's time zone.
LocalTime FileTimeToLocalTime(std::int64_t fileTime);

} // namespace Velk::Os
