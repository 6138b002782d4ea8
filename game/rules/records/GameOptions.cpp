/*
 * Describes the options that the host chooses, with the two switches first and then the settings.
 */
#include "game/rules/records/GameOptions.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GameOptions::Describe(Fields& fields)
{
    fields("arePiratesActive", arePiratesActive);
    fields("areTeamsLocked", areTeamsLocked);
    fields.NumberOrInvalid("buildSpeed", buildSpeed);
    fields.NumberOrInvalid("cultureSpeed", cultureSpeed);
    fields.NumberOrInvalid("researchSpeed", researchSpeed);
    fields.NumberOrInvalid("incomeSpeed", incomeSpeed);
    fields.NumberOrInvalid("shipPhysicsSpeed", shipPhysicsSpeed);
    // Despite its name this holds a FleetSupply setting; the factor itself is in the
    // FleetSupplyData record for that setting.
    fields.NumberOrInvalid("fleetSupplyScalar", fleetSupplyScalar);
}

} // namespace Velk
