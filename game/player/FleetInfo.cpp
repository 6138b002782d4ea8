#include "game/player/FleetInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void FleetInfo::Describe(Fields& fields)
{
    fields.Keyed("%s-dps", dps);
    fields.Keyed("%s-hp", combatHitPoints);
    fields.Keyed("%s-hp", otherHitPoints);
    fields.Keyed("%s-tt", unitCounts);
}

bool FleetInfo::HasAnyDps() const
{
    for (const float value : dps)
        if (value > 0.0f)
            return true;
    return false;
}

std::uint32_t FleetInfo::GetCheckSum() const
{
    return CalculateCheckSumOfRecord(const_cast<FleetInfo&>(*this));
}

} // namespace Velk
