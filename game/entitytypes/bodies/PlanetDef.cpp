#include "game/entitytypes/bodies/PlanetDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetDef::Describe(Fields& fields)
{
    fields.Inline(planet);
    fields.Inline(shield);
    fields.Inline(orbitBody);
    fields.Inline(render);
    fields.Inline(abilityContainer);
}

} // namespace Velk
