/*
 * Reads the machine's clocks and breaks moments down into local calendar fields. The current time
 * and a file's time both reach ToLocalTime as seconds since 1970 plus nanoseconds, so one
 * conversion serves both.
 */
#include "platform/os/Time.h"

#include <time.h>

namespace Velk::Os
{

std::chrono::nanoseconds GetMonotonicTime()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

namespace
{

LocalTime ToLocalTime(const timespec& time)
{
    constexpr int firstYear = 1900;
    constexpr int nanosecondsPerMillisecond = 1'000'000;

    tm local = {};
    localtime_r(&time.tv_sec, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {.year = firstYear + local.tm_year,
            .month = local.tm_mon + 1,
            .dayOfWeek = local.tm_wday,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .milliseconds = int(time.tv_nsec / nanosecondsPerMillisecond)};
}

} // namespace

LocalTime GetLocalTime()
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return ToLocalTime(now);
}

LocalTime FileTimeToLocalTime(std::int64_t fileTime)
{
    constexpr std::int64_t secondsFrom1601To1970 = 11'644'473'600;
    constexpr std::int64_t stepsPerSecond = 10'000'000;
    constexpr std::int64_t nanosecondsPerStep = 100;
    const std::int64_t steps = fileTime - secondsFrom1601To1970 * stepsPerSecond;
    std::int64_t seconds = steps / stepsPerSecond;
    std::int64_t rest = steps % stepsPerSecond;
    // Division rounds toward zero, so a moment before 1970 can leave a negative rest, which
    // tv_nsec may not hold. One step before 1970, 0 seconds and -1 steps become -1 second and
    // 9999999 steps.
    if (rest < 0)
    {
        --seconds;
        rest += stepsPerSecond;
    }
    return ToLocalTime({.tv_sec = time_t(seconds), .tv_nsec = long(rest * nanosecondsPerStep)});
}

} // namespace Velk::Os
