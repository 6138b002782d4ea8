/*
 * Checks two timers against clocks that the tests move by hand: one counts real milliseconds, the
 * other follows game time and can be saved. The tests cover what is rounded away, what happens
 * when a clock runs behind the start, and what reaches an archive.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/ArchivableTimer.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/Timer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ManualGameTime.h"

#include <cmath>

namespace Velk
{
namespace
{

using TimerTest = EngineTest;

TEST_F(TimerTest, CountsWholeMillisecondsFromItsStartOrElseFromStartUp)
{
    AdvanceTime(2.0);
    const Timer neverStarted;
    const Timer timer = Timer::Started();
    EXPECT_EQ(timer.GetElapsedTime(), 0.0f);

    // The 0.9 ms beyond 500 is dropped, not rounded up.
    AdvanceTime(0.5009);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 0.5f);
    EXPECT_FLOAT_EQ(neverStarted.GetElapsedTime(), 2.5f);
    EXPECT_FALSE(neverStarted.IsStarted());
}

TEST_F(TimerTest, ProgramTimeUsesTheSinglePrecisionMillisecond)
{
    // 5 x 0.0010000000474974513 rounds to the float above 0.005f.
    AdvanceTime(0.005);
    EXPECT_EQ(Clock::Get().GetProgramTime(), std::nextafter(0.005f, 1.0f));
}

TEST_F(TimerTest, ElapsedTimeIsNotNegativeWhenTheTickCountWraps)
{
    // This is 296 ms short of 2^32 ms, so one more second wraps the tick count to 1000 - 296 =
    // 704. The start then lies ahead of the present, and the elapsed time reads 0.
    AdvanceTime(4'294'967.0);
    const Timer timer = Timer::Started();
    AdvanceTime(1.0);
    EXPECT_EQ(Clock::Get().GetTickCount(), 704u);
    EXPECT_EQ(timer.GetElapsedTime(), 0.0f);
}

TEST_F(TimerTest, OnlyTheArchivableTimerSavesItsState)
{
    Timer timer = Timer::Started();
    ArchivableTimer gameTimer = {.isValid = true, .startTime = 12.5f};
    SaveFields(u"timers", ArchiveType::Text, [&](Fields& fields) {
        fields("Real", timer);
        fields("Game", gameTimer);
    });

    // The real-time timer leaves just its name, with no fields below it.
    EXPECT_THAT(ReadWholeFile("timers"), testing::EndsWith("TXT\nReal\nGame\n\tIsValid TRUE\n\tStartTime 12.500000\n"));
}

TEST_F(TimerTest, TheArchivableTimerRunsOnGameTimeAlone)
{
    ManualGameTime gameTime;
    gameTime.seconds = 12.5f;
    const ArchivableTimer timer = ArchivableTimer::Started();
    EXPECT_TRUE(timer.isValid);

    AdvanceTime(60.0);
    gameTime.seconds = 14.0f;
    EXPECT_EQ(timer.GetElapsedTime(), 1.5f);
    // The checksum is the bit pattern of the float 1.5.
    EXPECT_EQ(CalculateCheckSumOfTimeSince(timer), 0x3FC00000u);

    gameTime.seconds = 3.0f;
    // Game time now lies before the start at 12.5, and the checksum treats that as no time passed.
    EXPECT_EQ(CalculateCheckSumOfTimeSince(timer), 0u);
}

} // namespace
} // namespace Velk
