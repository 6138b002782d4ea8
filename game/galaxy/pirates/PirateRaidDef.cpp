/*
 * Ties each tuning value of the pirate raids to its field name and its bounds.
 */
#include "game/galaxy/pirates/PirateRaidDef.h"

#include "engine/foundation/records/Fields.h"
#include "game/rules/records/TimeSpan.h"

namespace Velk
{

void PirateRaidDef::Describe(Fields& fields)
{
    fields("arrivalDelayTime", arrivalDelayTime, timeSpanBounds);
    fields("minSupply", minSupply, amount);
    fields("maxSupply", maxSupply, amount);
    fields("strengthPerOwnedPlanet", strengthPerOwnedPlanet, notNegative);
    fields("strengthPerCargoShip", strengthPerCargoShip, notNegative);
    fields("strengthPerBounty", strengthPerBounty, notNegative);
    fields("firstWarningTime", firstWarningTime, timeSpanBounds);
    fields("normalWarningTime", normalWarningTime, timeSpanBounds);
    fields("minSendRaidTime", minSendRaidTime, timeSpanBounds);
    fields("maxSendRaidTime", maxSendRaidTime, timeSpanBounds);
    // Thresholds and compositions pair up by index. The raid system stops at the first threshold
    // above the strength, so they need to rise with the index.
    fields.Indexed("raidStrengthThreshold:%d", raidStrengthThresholds, proportion);
    fields.Indexed("pirateRaidComposition:%d", pirateRaidCompositions);
}

} // namespace Velk
