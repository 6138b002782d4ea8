/*
 * Describes a planet's resource asteroid settings, nesting one record type for metal and crystal,
 * each with a neutral variant. Counts and rates are held to notNegative, while the spawn angle is
 * held only to finite, so its sign is left open.
 */
#include "game/planets/records/PlanetResourceSetupInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetResourceAsteroidSetupInfo::Describe(Fields& fields)
{
    fields("minCount", minCount, notNegative);
    fields("maxCount", maxCount, notNegative);
    fields("extractionRate", extractionRate, notNegative);
    fields("refineryRate", refineryRate, notNegative);
    fields("maxRefineryCount", maxRefineryCount, notNegative);
}

void PlanetResourceSetupInfo::Describe(Fields& fields)
{
    fields("asteroidSpawnAngleVariance", asteroidSpawnAngleVariance, finite);
    fields("totalMaxResourceAsteroids", totalMaxResourceAsteroids, notNegative);
    fields("metalResourceAsteroidSetup", metal);
    fields("crystalResourceAsteroidSetup", crystal);
    fields("neutralMetalResourceAsteroidSetup", neutralMetal);
    fields("neutralCrystalResourceAsteroidSetup", neutralCrystal);
}

} // namespace Velk
