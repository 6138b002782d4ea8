/*
 * Describes the parts of a planet kind and hands out one flair-point cache per look.
 */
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

MeshPointEffectCache& PlanetDef::GetFlairPoints(int lookIndex) const
{
    if (lookIndex < 0)
        return ruinFlairPoints;
    // Asking for look 2 of an empty list grows it to three entries.
    if (lookIndex >= int(lookFlairPoints.size()))
        lookFlairPoints.resize(std::size_t(lookIndex) + 1);
    return lookFlairPoints[std::size_t(lookIndex)];
}

} // namespace Velk
