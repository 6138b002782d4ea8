#include "game/planets/records/PlanetResourceSetupInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetResourceAsteroidSetupInfo::Describe(Fields& fields)
{
    fields("minCount", minCount);
    fields("maxCount", maxCount);
    fields("extractionRate", extractionRate);
    fields("refineryRate", refineryRate);
    fields("maxRefineryCount", maxRefineryCount);
}

void PlanetResourceSetupInfo::Describe(Fields& fields)
{
    fields("asteroidSpawnAngleVariance", asteroidSpawnAngleVariance);
    fields("totalMaxResourceAsteroids", totalMaxResourceAsteroids);
    fields("metalResourceAsteroidSetup", metal);
    fields("crystalResourceAsteroidSetup", crystal);
    fields("neutralMetalResourceAsteroidSetup", neutralMetal);
    fields("neutralCrystalResourceAsteroidSetup", neutralCrystal);
}

} // namespace Velk
