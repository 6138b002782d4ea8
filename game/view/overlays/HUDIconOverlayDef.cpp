/*
 * Ties each overlay brush to the key under which the definition names it.
 */
#include "game/view/overlays/HUDIconOverlayDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void HUDIconOverlayDef::Describe(Fields& fields)
{
    // When the fields are not being read, no key is visited, so nothing is written out.
    if (!fields.IsReading())
        return;
    // The strings are the keys of the data: a member can be renamed freely, a key only together
    // with the data.
    fields("homePlanet", homePlanet);
    fields("artifactPlanet", artifactPlanet);
    fields("resourceAsteroidMetal", resourceAsteroidMetal);
    fields("resourceAsteroidCrystal", resourceAsteroidCrystal);
    fields("unspentAbilityPointsAndUnassignedSquads", unspentAbilityPointsAndUnassignedSquads);
    fields("unspentAbilityPoints", unspentAbilityPoints);
    fields("unassignedSquads", unassignedSquads);
    fields("partiallyStacked", partiallyStacked);
    fields("almostFullyStacked", almostFullyStacked);
    fields("fullyStacked", fullyStacked);
    fields("fleetLeader", fleetLeader);
}

} // namespace Velk
