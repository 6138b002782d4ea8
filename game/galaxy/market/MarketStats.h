#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedLoopVector.h"
#include "engine/foundation/records/Record.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Market;

/// The recent history of the market's price levels for its price graph: every five seconds of game time the shifts of
/// metal and crystal join a ring of the last 50 samples.
class MarketStats final : public Record, public GalaxyPass
{
public:
    static constexpr int sampleIntervalTicks = 500;
    static constexpr float sampleIntervalSeconds = 5.0f;
    static constexpr int sampleCount = 50;

    /// One sample: the metal shift, then the crystal shift.
    struct StatValues : Record
    {
        void Describe(Fields& fields) override;

        FixedArray<float, 2> values = {};
    };

    explicit MarketStats(const Market& market) : market(market) {}

    /// When a game starts.
    void Reset();

    /// On every tick that is a multiple of the interval.
    void TakeSample();
    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// Value `resource` (0 metal, 1 crystal) of the sample `index` from the oldest; 0 beyond the samples held.
    float GetSampleValue(int index, int resource) const;
    int GetSampleCount() const { return sampledStats.GetCount(); }

    /// Game seconds of the oldest sample held.
    float GetFirstSampleTime() const { return firstSampleTime; }

    /// "firstSampleTime", "sampledStats".
    void Describe(Fields& fields) override;

private:
    const Market& market;
    float firstSampleTime = 0.0f;
    FixedLoopVector<StatValues, sampleCount> sampledStats;
};

} // namespace Velk
