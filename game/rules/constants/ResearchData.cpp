/*
 * Reads how many labs each research tier needs and how rebels attack at each level of rebellion.
 */
#include "game/rules/constants/ResearchData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ResearchData::RebellionInfo::Describe(Fields& fields)
{
    fields("minTimeBetweenAttacks", minTimeBetweenAttacks, notNegative);
    fields("maxTimeBetweenAttacks", maxTimeBetweenAttacks, notNegative);
    fields("arrivalDelayTime", arrivalDelayTime, notNegative);
    fields("spawnShips", spawnShips);
}

void ResearchData::Describe(Fields& fields)
{
    // Each of the eight tiers has a key of its own, with a number in place of %d.
    fields.Indexed("tierLabCount-%d", tierLabCount, notNegative);
    fields.List("rebellionInfoCount", "rebellionInfo", rebellionInfo);
}

} // namespace Velk
