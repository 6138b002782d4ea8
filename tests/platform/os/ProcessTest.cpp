#include "platform/os/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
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

TEST(Process, APageRoomsMemoryIsHeldOnceWrittenAndGivenBackWhenItGoes)
{
    constexpr std::size_t roomBytes = 64 << 20;
    constexpr std::int64_t leastSeenBytes = roomBytes / 2;
    const std::int64_t before = Os::GetResidentMemoryBytes();
    if (before == 0)
        GTEST_SKIP() << "the system does not tell the memory held";
    std::int64_t held = 0;
    {
        const Os::PageRoom room(roomBytes);
        ASSERT_EQ(room.GetBytes().size(), roomBytes);
        std::ranges::fill(room.GetBytes(), char(1));
        EXPECT_EQ(room.GetBytes().back(), 1);
        held = Os::GetResidentMemoryBytes();
    }
    EXPECT_GE(held - before, leastSeenBytes);
    EXPECT_LE(Os::GetResidentMemoryBytes() - before, held - before - leastSeenBytes);
    EXPECT_TRUE(Os::PageRoom().GetBytes().empty());
}

} // namespace
} // namespace Velk
