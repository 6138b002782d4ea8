#include "game/screens/npc/MarketGraphLineCoordGenerator.h"

#include "game/galaxy/market/MarketStats.h"

namespace Velk
{

float MarketGraphLineCoordGenerator::GetValue(float position) const
{
    const int count = stats.GetSampleCount();
    int index = count - int(double(MarketStats::sampleCount) * (1.0 - double(position))) - 1;
    if (index < 0)
        index = 0;
    if (index >= count)
        return 0.0f;
    // The history keeps metal first and crystal second.
    const int value = resource == ResourceType::Metal ? 0 : 1;
    return stats.GetSampleValue(index, value);
}

} // namespace Velk
