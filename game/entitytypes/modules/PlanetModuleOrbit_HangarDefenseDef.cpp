/*
 * Describes the shared module fields, then the squad owner's, then the command points that cap the
 * squad count.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefenseDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetModuleOrbit_HangarDefenseDef::Describe(Fields& fields)
{
    PlanetModuleOrbitDef::Describe(fields);
    fields.Inline(squadOwner);
    fields("baseCommandPoints", baseCommandPoints);
}

} // namespace Velk
