#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/media/primitives/Prim2D.h"
#include "game/rules/records/GameStat.h"

namespace Velk
{

class GameStats;

/// The points of one player's line of one statistic on the statistics screen's graph, which runs from 0 to the top of
/// the statistic's scale over the time that the kept samples cover.
class StatsLineCoordGenerator final : public Prim2D::LineCoordGenerator
{
public:
    /// The statistics are borrowed; the game time is in seconds.
    StatsLineCoordGenerator(const GameStats& stats, double gameTime, GameStat stat, int playerIndex);

    /// The first step of the scale 0, 10, 20, 50 ... 10^8 that is at least the value; the value itself above them.
    static float NextScaleStep(float value);

    /// Where the oldest kept sample lies along the time axis: 0 until the oldest samples start dropping out.
    static float GetStartFraction(float firstSampleTime, double gameTime);

    /// The time that the samples cover, from the start of the game, as "h:mm:ss" within one day. The seconds are
    /// floored, so 59.5 seconds never reads as a minute.
    static DynamicString FormatCoveredTime(int sampleCount, float firstSampleTime);

    /// The ends of the statistic's scale: its bottom is the step of its smallest value, its top of its largest.
    static float GetScaleBottom(const GameStats& stats, GameStat stat);
    static float GetScaleTop(const GameStats& stats, GameStat stat);

    float GetStartFraction() const override;
    bool HasRange() const override;

    /// The height of the line at the position, as a share of the graph's height.
    float GetValue(float position) const override;

private:
    const GameStats& stats;
    double gameTime = 0.0;
    GameStat statIndex = GameStat::Invalid;
    int playerIndex = 0;
};

} // namespace Velk
