#include "game/rules/constants/VisibilityDistanceData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void VisibilityDistanceData::Describe(Fields& fields)
{
    fields("capitalShipRadiusMultiplier", capitalShipRadiusMultiplier);
    fields("entryVehicleRadiusMultiplier", entryVehicleRadiusMultiplier);
    fields("frigateRadiusMultiplier", frigateRadiusMultiplier);
    fields("planetRadiusMultiplier", planetRadiusMultiplier);
    fields("asteroidRadiusMultiplier", asteroidRadiusMultiplier);
    fields("resourceAsteroidRadiusMultiplier", resourceAsteroidRadiusMultiplier);
    fields("debrisRadiusMultiplier", debrisRadiusMultiplier);
    fields("cannonShellRadiusMultiplier", cannonShellRadiusMultiplier);
    fields("starRadiusMultiplier", starRadiusMultiplier);
    fields("planetModuleRadiusMultiplier", planetModuleRadiusMultiplier);
    fields("fighterRadiusMultiplier", fighterRadiusMultiplier);
    fields("maxFighterMeshDistanceToCamera", maxFighterMeshDistanceToCamera);
    fields("mainViewIconChildrenPlanetRadiusMultiplier", mainViewIconChildrenPlanetRadiusMultiplier);
    fields("mainViewIconChildrenAsteroidRadiusMultiplier", mainViewIconChildrenAsteroidRadiusMultiplier);
    fields("mainViewIconChildrenStarRadiusMultiplier", mainViewIconChildrenStarRadiusMultiplier);
    fields("veryDistantIconFadeNearThresholdDistance", veryDistantIconFadeNearThresholdDistance);
    fields("veryDistantIconFadeFarThresholdDistance", veryDistantIconFadeFarThresholdDistance);
}

} // namespace Velk
