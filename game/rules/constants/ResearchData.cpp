#include "game/rules/constants/ResearchData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ResearchData::RebellionInfo::Describe(Fields& fields)
{
    fields("minTimeBetweenAttacks", minTimeBetweenAttacks);
    fields("maxTimeBetweenAttacks", maxTimeBetweenAttacks);
    fields("arrivalDelayTime", arrivalDelayTime);
    fields("spawnShips", spawnShips);
}

void ResearchData::Describe(Fields& fields)
{
    fields.Indexed("tierLabCount-%d", tierLabCount);
    fields.List("rebellionInfoCount", "rebellionInfo", rebellionInfo);
}

} // namespace Velk
