#include "platform/os/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Velk
{
namespace
{

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

/// Works on this thread until it has taken the processor time.
void WorkFor(nanoseconds work)
{
    const nanoseconds processorStart = Os::GetThreadProcessorTime();
    volatile unsigned sum = 0;
    while (Os::GetThreadProcessorTime() - processorStart < work)
        for (unsigned step = 0; step < 1000; ++step)
            sum = sum + step;
}

TEST(Process, TheProcessorTimeIsTheCallingThreadsOwnAndNeverMoreThanThePassingTime)
{
    constexpr milliseconds work{20};
    // The passing time brackets the processor time's two readings, so it holds all that they measure.
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const nanoseconds before = Os::GetThreadProcessorTime();
    WorkFor(work);
    const nanoseconds taken = Os::GetThreadProcessorTime() - before;
    const nanoseconds passed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(taken, work);
    EXPECT_LE(taken, passed);

    // A thread that has just started has taken nearly nothing, whatever this one took before it.
    nanoseconds newThread{};
    std::thread([&] { newThread = Os::GetThreadProcessorTime(); }).join();
    EXPECT_LT(newThread, work);
    EXPECT_GE(Os::GetThreadProcessorTime(), work);
}

} // namespace
} // namespace Velk
