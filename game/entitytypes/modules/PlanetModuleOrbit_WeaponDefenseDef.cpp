/*
 * Extends the shared module fields with the attacker's and then the weapon owner's, in that order.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_WeaponDefenseDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetModuleOrbit_WeaponDefenseDef::Describe(Fields& fields)
{
    PlanetModuleOrbitDef::Describe(fields);
    fields.Inline(attacker);
    fields.Inline(weaponOwner);
}

} // namespace Velk
