#include "game/player/FleetInfo.h"

#include "engine/foundation/records/CheckSumArchive.h"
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

std::uint32_t FleetInfo::GetCheckSum() const
{
    CheckSumArchive sum;
    Fields fields = Fields::Summing(sum);
    const_cast<FleetInfo&>(*this).Describe(fields);
    return sum.GetSum();
}

} // namespace Velk
