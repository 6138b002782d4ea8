#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

/// The simulation's time: the number of the tick being simulated and the game time. Both move only at the end of a
/// tick, and only the game's tick moves them.
class GameClock : public GlobalSystem<GameClock>
{
public:
    /// 0.01 s in single precision, held as a double: the game time accumulates exactly this.
    static constexpr double secondsPerTick = 0.009999999776482582;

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

private:
    int tick = 0;
    double gameTime = 0.0;
};

} // namespace Velk
