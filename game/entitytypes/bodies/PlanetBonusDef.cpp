/*
 * Passes both parts of a planet bonus definition to the fields inline.
 */
#include "game/entitytypes/bodies/PlanetBonusDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetBonusDef::Describe(Fields& fields)
{
    fields.Inline(planetBonus);
    fields.Inline(hud);
}

} // namespace Velk
