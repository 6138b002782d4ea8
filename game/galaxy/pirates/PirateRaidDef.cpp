#include "game/galaxy/pirates/PirateRaidDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PirateRaidDef::Describe(Fields& fields)
{
    fields("arrivalDelayTime", arrivalDelayTime, notNegative);
    fields("minSupply", minSupply, amount);
    fields("maxSupply", maxSupply, amount);
    fields("strengthPerOwnedPlanet", strengthPerOwnedPlanet, notNegative);
    fields("strengthPerCargoShip", strengthPerCargoShip, notNegative);
    fields("strengthPerBounty", strengthPerBounty, notNegative);
    fields("firstWarningTime", firstWarningTime, notNegative);
    fields("normalWarningTime", normalWarningTime, notNegative);
    fields("minSendRaidTime", minSendRaidTime, notNegative);
    fields("maxSendRaidTime", maxSendRaidTime, notNegative);
    fields.Indexed("raidStrengthThreshold:%d", raidStrengthThresholds, proportion);
    fields.Indexed("pirateRaidComposition:%d", pirateRaidCompositions);
}

} // namespace Velk
