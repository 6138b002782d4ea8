#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/ArchivableTimer.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/Timer.h"
#include "tests/support/EngineTest.h"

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
    AdvanceTime(4'294'967.0);
    const Timer timer = Timer::Started();
    AdvanceTime(1.0);
    EXPECT_EQ(Clock::Get().GetTickCount(), 704u);
    EXPECT_EQ(timer.GetElapsedTime(), 0.0f);
}

TEST_F(TimerTest, OnlyTheArchivableTimerSavesItsState)
{
    Timer timer = Timer::Started();
    ArchivableTimer gameTimer;
    gameTimer.Start(12.5f);
    SaveFields(u"timers", ArchiveType::Text, [&](Fields& fields) {
        fields("Real", timer);
        fields("Game", gameTimer);
    });

    EXPECT_THAT(ReadWholeFile("timers"), testing::EndsWith("TXT\nReal\nGame\n\tIsValid TRUE\n\tStartTime 12.500000\n"));
    EXPECT_EQ(gameTimer.GetElapsedTime(14.0f), 1.5f);
    EXPECT_EQ(gameTimer.GetElapsedTime(3.0f), 0.0f);
}

} // namespace
} // namespace Velk
