#include "platform/os/Process.h"

#include <sys/resource.h>

namespace Velk::Os
{

std::int64_t GetPeakMemoryBytes()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    // Linux counts the resident set in kibibytes.
    constexpr std::int64_t bytesPerKibibyte = 1024;
    return std::int64_t(usage.ru_maxrss) * bytesPerKibibyte;
}

} // namespace Velk::Os
