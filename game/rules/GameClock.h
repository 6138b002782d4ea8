#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/records/ValueBounds.h"
#include "engine/foundation/time/GameTime.h"
#include "game/rules/records/TimeSpan.h"

namespace Velk
{

/// The simulation's time: the number of the tick being simulated and the game time. Both move only at the end of a
/// tick, and only the game's tick moves them. The clock is the engine's game time while it exists, so that timers on
/// game time read the simulation's.
class GameClock : public GlobalSystem<GameClock>, private GameTime::Source
{
public:
    /// 0.01 s in single precision, held as a double: the game time accumulates exactly this.
    static constexpr double secondsPerTick = 0.009999999776482582;

    /// The ticks of a second of game time, as the game tells it.
    static constexpr int ticksPerSecond = 100;

    /// The latest tick that a game is played to an end at, some 124 days of game time, and the latest that a saved
    /// game may hold: one loaded there still counts as many ticks again before its tick would overflow.
    static constexpr int longestGameTicks = 1 << 30;

    /// The game time at the end of the longest game.
    static constexpr double longestGameSeconds = longestGameTicks * secondsPerTick;

    /// A moment of the game that a saved state holds, or a span of it: within the longest game on either side of its
    /// start, as a moment long past or "never" is written below 0, and as much again after its end, for what falls
    /// due after the last tick. Far beyond, a time that the play adds to, compares or divides is no longer one.
    static constexpr ValueBounds timeBounds = UpToMagnitude(2.0 * longestGameSeconds);
    static_assert(timeSpanBounds.most <= longestGameSeconds);

    /// The game time that a saved clock at the tick may hold: from the time of the tick to that of the next, as the
    /// clock adds a tick's seconds each tick from the start, which are a float's and add to a double exactly for the
    /// longest game. An earlier time would put the moments that the state took at its last ticks in the future, and
    /// what is reckoned from them would run backwards; a later one would run the game past the end of the longest
    /// game's time.
    static constexpr ValueBounds TimeBoundsAtTick(int tick)
    {
        return {.least = tick * secondsPerTick, .most = (double(tick) + 1.0) * secondsPerTick};
    }

    GameClock();
    ~GameClock() override;

    int GetTick() const { return tick; }
    double GetGameTime() const { return gameTime; }

    /// A periodic step runs on the ticks that are multiples of its period, so every one runs on tick 0.
    bool IsDue(int period) const { return period > 0 && tick % period == 0; }

    void AdvanceTick()
    {
        ++tick;
        gameTime += secondsPerTick;
    }

    /// When a game starts, and to the saved values when one is loaded.
    void Reset(int newTick = 0, double newGameTime = 0.0)
    {
        tick = newTick;
        gameTime = newGameTime;
    }

    /// While the game is paused, what keeps pace with game time pauses too.
    void SetPaused(bool isPaused) { paused = isPaused; }

private:
    float GetSimulatedSeconds() const override { return float(gameTime); }
    bool IsPaused() const override { return paused; }

    int tick = 0;
    double gameTime = 0.0;
    bool paused = false;
};

} // namespace Velk
