/*
 * Extends the shared module fields with the refinery's, which follow them in the same record.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_RefineryDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetModuleOrbit_RefineryDef::Describe(Fields& fields)
{
    PlanetModuleOrbitDef::Describe(fields);
    fields.Inline(refinery);
}

} // namespace Velk
