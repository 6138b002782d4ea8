/*
 * Samples both market shifts at a fixed tick interval into a ring for later lookup by age, and
 * keeps the time of the oldest sample in step with it.
 */
#include "game/galaxy/market/MarketStats.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/market/Market.h"
#include "game/rules/GameClock.h"

namespace Velk
{

void MarketStats::StatValues::Describe(Fields& fields)
{
    for (float& value : values)
        fields("marketStat", value, proportion);
}

void MarketStats::Reset()
{
    firstSampleTime = 0.0f;
    sampledStats.Clear();
}

void MarketStats::TakeSample()
{
    StatValues sample;
    sample.values[0] = market.FindState(ResourceType::Metal)->shift;
    sample.values[1] = market.FindState(ResourceType::Crystal)->shift;
    // When Push returns true, the start moves on by one interval: a full ring that starts at 0
    // seconds then starts at 5.
    if (sampledStats.Push(sample))
        firstSampleTime = float(double(firstSampleTime) + sampleIntervalSeconds);
}

void MarketStats::RunPass(GalaxyTickStep /*step*/, int tick, float /*dt*/)
{
    // Tick 0 passes this test too.
    if (tick % sampleIntervalTicks == 0)
        TakeSample();
}

float MarketStats::GetSampleValue(int index, int resource) const
{
    if (!sampledStats.IsValidIndex(index) || resource < 0 || resource > 1)
        return 0.0f;
    return sampledStats[index].values[std::size_t(resource)];
}

void MarketStats::Describe(Fields& fields)
{
    fields("firstSampleTime", firstSampleTime, GameClock::timeBounds);
    fields("sampledStats", sampledStats);
}

} // namespace Velk
