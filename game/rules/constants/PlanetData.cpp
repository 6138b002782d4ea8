#include "game/rules/constants/PlanetData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetData::Describe(Fields& fields)
{
    fields("allegiancePassiveGainRate", allegiancePassiveGainRate);
    fields("allegiancePassiveLossRate", allegiancePassiveLossRate);
    fields("allegianceFriendlyMaxGainRate", allegianceFriendlyMaxGainRate);
    fields("allegianceEnemyMaxLossRate", allegianceEnemyMaxLossRate);
    fields("allegianceGainFromCultureMax", allegianceGainFromCultureMax);
    fields("startingPopulationPercOfMax", startingPopulationPercOfMax);
    fields("healthOnColonize", healthOnColonize);
    fields("healthRegenRatePercWhenBombed", healthRegenRatePercWhenBombed);
    fields("nearPlacementDistOffset", nearPlacementDistOffset);
    fields("farPlacementDistOffset", farPlacementDistOffset);
    fields("placementRadiusOffset", placementRadiusOffset);
    fields("considerBeingBombedTimeForHealthRegen", considerBeingBombedTimeForHealthRegen);
    fields("considerBeingBombedTimeForPopulationGrowth", considerBeingBombedTimeForPopulationGrowth);
    fields("populationGrowthPercWhenBombed", populationGrowthPercWhenBombed);
    fields("minPropagatedCultureRate", minPropagatedCultureRate);
    fields("culturePropagationPerc", culturePropagationPerc);
    fields("cultureDecayRate", cultureDecayRate);
    fields("moduleConstructorRespawnTime", moduleConstructorRespawnTime);
    fields("moduleConstructorRespawnTimeWithEnemies", moduleConstructorRespawnTimeWithEnemies);
    fields("baseTaxRatePerPopulation", baseTaxRatePerPopulation);
    fields.Array("planetBaseAllegianceAtDistanceCount", "allegiance", planetBaseAllegianceAtDistance);
    fields("planetCultureTakeOverPercWarning", planetCultureTakeOverPercWarning);
    fields("experienceGainedForDestroying", experienceGainedForDestroying);
    fields("scuttleTime", scuttleTime);
}

} // namespace Velk
