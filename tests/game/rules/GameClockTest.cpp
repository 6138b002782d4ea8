/*
 * Steps the shared GameClock by hand and checks the tick, the game time and a timer that reads it.
 */
#include "engine/foundation/time/ArchivableTimer.h"
#include "game/rules/GameClock.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using GameClockTest = EngineTest;

TEST_F(GameClockTest, TicksAddTheSinglePrecisionHundredthInDouble)
{
    GameClock& clock = GameClock::Get();
    EXPECT_TRUE(clock.IsDue(5) && clock.IsDue(50)) << "tick 0 is due for every period";
    EXPECT_FALSE(clock.IsDue(0));

    for (int tick = 0; tick < 100; ++tick)
        clock.AdvanceTick();
    EXPECT_EQ(clock.GetTick(), 100);
    // 0.01f is really 0.00999999977648, so a hundred of them added in double stop just short of 1.
    EXPECT_EQ(clock.GetGameTime(), 0.9999999776482582);
    // 100 leaves 1 when divided by 3, but nothing when divided by 50.
    EXPECT_FALSE(clock.IsDue(3));
    EXPECT_TRUE(clock.IsDue(50));
}

TEST_F(GameClockTest, TimersOnGameTimeReadTheClock)
{
    GameClock& clock = GameClock::Get();
    clock.Reset(50, 0.5);
    const ArchivableTimer timer = ArchivableTimer::Started();
    EXPECT_EQ(timer.startTime, 0.5f);

    for (int tick = 0; tick < 100; ++tick)
        clock.AdvanceTick();
    EXPECT_EQ(timer.GetElapsedTime(), 1.0f) << "game time 1.4999999776482582 in single precision is 1.5";
    // 0x3f800000 holds the bits of 1.0f.
    EXPECT_EQ(CalculateCheckSumOfTimeSince(timer), 0x3f800000u);

    EXPECT_FALSE(GameTime::Get().IsPaused());
    clock.SetPaused(true);
    EXPECT_TRUE(GameTime::Get().IsPaused());

    clock.Reset();
    // The clock now stands before the timer's start at 0.5, and the time run counts as 0 rather
    // than as negative.
    EXPECT_EQ(CalculateCheckSumOfTimeSince(timer), 0u) << "a timer that starts later has run for no time";
}

} // namespace
} // namespace Velk
