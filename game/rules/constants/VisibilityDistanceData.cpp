/*
 * Reads the factors and distances that decide from how far things are drawn. All share the lower
 * bound of zero, since a negative viewing distance has no meaning.
 */
#include "game/rules/constants/VisibilityDistanceData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void VisibilityDistanceData::Describe(Fields& fields)
{
    // Up to fighterRadiusMultiplier each value scales a radius: with a multiplier of 20, an entity
    // of radius 50 is seen from 1000 units.
    fields("capitalShipRadiusMultiplier", capitalShipRadiusMultiplier, notNegative);
    fields("entryVehicleRadiusMultiplier", entryVehicleRadiusMultiplier, notNegative);
    fields("frigateRadiusMultiplier", frigateRadiusMultiplier, notNegative);
    fields("planetRadiusMultiplier", planetRadiusMultiplier, notNegative);
    fields("asteroidRadiusMultiplier", asteroidRadiusMultiplier, notNegative);
    fields("resourceAsteroidRadiusMultiplier", resourceAsteroidRadiusMultiplier, notNegative);
    fields("debrisRadiusMultiplier", debrisRadiusMultiplier, notNegative);
    fields("cannonShellRadiusMultiplier", cannonShellRadiusMultiplier, notNegative);
    fields("starRadiusMultiplier", starRadiusMultiplier, notNegative);
    fields("planetModuleRadiusMultiplier", planetModuleRadiusMultiplier, notNegative);
    fields("fighterRadiusMultiplier", fighterRadiusMultiplier, notNegative);
    // A distance in its own right, not multiplied by a radius.
    fields("maxFighterMeshDistanceToCamera", maxFighterMeshDistanceToCamera, notNegative);
    // The next three are again multipliers, one each for planets, asteroids and stars.
    fields("mainViewIconChildrenPlanetRadiusMultiplier", mainViewIconChildrenPlanetRadiusMultiplier, notNegative);
    fields("mainViewIconChildrenAsteroidRadiusMultiplier", mainViewIconChildrenAsteroidRadiusMultiplier, notNegative);
    fields("mainViewIconChildrenStarRadiusMultiplier", mainViewIconChildrenStarRadiusMultiplier, notNegative);
    // Both ends of the icon fade are absolute distances from here on.
    fields("veryDistantIconFadeNearThresholdDistance", veryDistantIconFadeNearThresholdDistance, notNegative);
    fields("veryDistantIconFadeFarThresholdDistance", veryDistantIconFadeFarThresholdDistance, notNegative);
}

} // namespace Velk
