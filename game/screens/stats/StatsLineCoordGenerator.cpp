/*
 * Turns the recorded samples of one player and one statistic into heights for a graph line, and
 * supplies the scale and the time text for the graph's labels. The static methods work without a
 * generator, so the window's labels and cursor query share their arithmetic with the drawn line.
 */
#include "game/screens/stats/StatsLineCoordGenerator.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/session/stats/GameStats.h"

#include <array>
#include <cmath>

namespace Velk
{
namespace
{

// Must stay in ascending order, because NextScaleStep takes the first step that is large enough.
constexpr std::array<float, 19> scaleSteps = {0.0f,      10.0f,     20.0f,   50.0f,    100.0f,   200.0f,   500.0f,
                                              1000.0f,   2000.0f,   5000.0f, 10000.0f, 20000.0f, 50000.0f, 100000.0f,
                                              200000.0f, 500000.0f, 1.0e6f,  1.0e7f,   1.0e8f};

/// A statistic whose extremes lie closer than this has a flat line.
constexpr float minimumRange = 0.01f;

constexpr double secondsPerDay = 86400.0;
constexpr double secondsPerHour = 3600.0;
constexpr double secondsPerMinute = 60.0;

} // namespace

StatsLineCoordGenerator::StatsLineCoordGenerator(const GameStats& stats, double gameTime, GameStat stat,
                                                 int playerIndex)
    : stats(stats), gameTime(gameTime), statIndex(stat), playerIndex(playerIndex)
{}

// Rounds up to a step: 130 gives 200, and 200 stays 200. Negative values give 0, and values beyond
// the last step are returned unchanged.
float StatsLineCoordGenerator::NextScaleStep(float value)
{
    for (const float step : scaleSteps)
    {
        if (step >= value)
            return step;
    }
    return value;
}

// The share of the game's time before the oldest kept sample: a first sample at 60 in a game of
// 240 gives 0.25. At time zero the result is 0 instead of a division by zero.
float StatsLineCoordGenerator::GetStartFraction(float firstSampleTime, double gameTime)
{
    return gameTime > 0.0 ? float(double(firstSampleTime) / gameTime) : 0.0f;
}

DynamicString StatsLineCoordGenerator::FormatCoveredTime(int sampleCount, float firstSampleTime)
{
    // Wraps after a day, so 90000 seconds show as 1:00:00. For 3725 seconds, hours are 1, the rest
    // is 125, and the text is 1:02:05.
    const double covered = std::fmod(sampleCount * double(GameStats::sampleInterval) + firstSampleTime, secondsPerDay);
    const double hours = std::floor(covered / secondsPerHour);
    const double rest = covered - hours * secondsPerHour;
    const double minutes = std::floor(rest / secondsPerMinute);
    // Rounded down here because the format would round 59.7 up to 60.
    const double seconds = std::floor(rest - minutes * secondsPerMinute);
    return Format("%01.0f:%02.0f:%02.0f", hours, minutes, seconds);
}

float StatsLineCoordGenerator::GetScaleBottom(const GameStats& stats, GameStat stat)
{
    return NextScaleStep(stats.GetMinimum(stat));
}

float StatsLineCoordGenerator::GetScaleTop(const GameStats& stats, GameStat stat)
{
    return NextScaleStep(stats.GetMaximum(stat));
}

float StatsLineCoordGenerator::GetStartFraction() const
{
    return GetStartFraction(stats.GetFirstSampleTime(), gameTime);
}

bool StatsLineCoordGenerator::HasRange() const
{
    return std::fabs(double(stats.GetMaximum(statIndex)) - stats.GetMinimum(statIndex)) >= minimumRange;
}

float StatsLineCoordGenerator::GetValue(float position) const
{
    const int sampleCount = stats.GetSampleCount();
    // Picks the nearest sample without interpolating: with 11 samples, position 0.26 gives 2.6 and
    // so sample 3.
    const int sample = ToInt(std::round(double(sampleCount - 1) * position));
    if (sample < 0 || sample >= sampleCount)
        return 0.0f;
    const double scale = double(GetScaleTop(stats, statIndex)) - GetScaleBottom(stats, statIndex);
    // Extremes that share a step, such as 12 and 18 at step 20, leave no scale to divide by.
    if (scale <= 0.0)
        return 0.0f;
    // On a scale from 0 to 200, a sampled value of 50 gives 0.25.
    return float(stats.GetSampledValue(sample, playerIndex, statIndex) / scale);
}

} // namespace Velk
