#include "game/galaxy/pirates/PirateRaidDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PirateRaidDef::Describe(Fields& fields)
{
    fields("arrivalDelayTime", arrivalDelayTime);
    fields("minSupply", minSupply);
    fields("maxSupply", maxSupply);
    fields("strengthPerOwnedPlanet", strengthPerOwnedPlanet);
    fields("strengthPerCargoShip", strengthPerCargoShip);
    fields("strengthPerBounty", strengthPerBounty);
    fields("firstWarningTime", firstWarningTime);
    fields("normalWarningTime", normalWarningTime);
    fields("minSendRaidTime", minSendRaidTime);
    fields("maxSendRaidTime", maxSendRaidTime);
    fields.Indexed("raidStrengthThreshold:%d", raidStrengthThresholds);
    fields.Indexed("pirateRaidComposition:%d", pirateRaidCompositions);
}

} // namespace Velk
