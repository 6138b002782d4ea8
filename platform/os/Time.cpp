#include "platform/os/Time.h"

#include <time.h>

namespace Velk::Os
{

std::chrono::nanoseconds GetMonotonicTime()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

LocalTime GetLocalTime()
{
    constexpr int firstYear = 1900;
    constexpr int nanosecondsPerMillisecond = 1'000'000;

    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local = {};
    localtime_r(&now.tv_sec, &local);

    return {.year = firstYear + local.tm_year,
            .month = local.tm_mon + 1,
            .dayOfWeek = local.tm_wday,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .milliseconds = int(now.tv_nsec / nanosecondsPerMillisecond)};
}

} // namespace Velk::Os
