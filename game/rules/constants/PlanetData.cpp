/*
 * Lists the keys of the planet rules and gives each value the bounds that suit its kind: a signed
 * rate, a share, an amount, a time or a distance in the galaxy.
 */
#include "game/rules/constants/PlanetData.h"

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetData::Describe(Fields& fields)
{
    // The allegiance rates need only be finite, because gains and losses share these bounds and a
    // loss is negative.
    fields("allegiancePassiveGainRate", allegiancePassiveGainRate, finite);
    fields("allegiancePassiveLossRate", allegiancePassiveLossRate, finite);
    fields("allegianceFriendlyMaxGainRate", allegianceFriendlyMaxGainRate, finite);
    fields("allegianceEnemyMaxLossRate", allegianceEnemyMaxLossRate, finite);
    fields("allegianceGainFromCultureMax", allegianceGainFromCultureMax, finite);
    fields("startingPopulationPercOfMax", startingPopulationPercOfMax, proportion);
    fields("healthOnColonize", healthOnColonize, amount);
    // Despite the Perc in its name this is not held to a proportion, unlike
    // startingPopulationPercOfMax.
    fields("healthRegenRatePercWhenBombed", healthRegenRatePercWhenBombed, notNegative);
    // The three placement offsets are lengths in the galaxy, so they take the bounds that go with
    // its coordinates.
    fields("nearPlacementDistOffset", nearPlacementDistOffset, galaxyDistance);
    fields("farPlacementDistOffset", farPlacementDistOffset, galaxyDistance);
    fields("placementRadiusOffset", placementRadiusOffset, galaxyDistance);
    fields("considerBeingBombedTimeForHealthRegen", considerBeingBombedTimeForHealthRegen, notNegative);
    fields("considerBeingBombedTimeForPopulationGrowth", considerBeingBombedTimeForPopulationGrowth, notNegative);
    fields("populationGrowthPercWhenBombed", populationGrowthPercWhenBombed, notNegative);
    fields("minPropagatedCultureRate", minPropagatedCultureRate, notNegative);
    fields("culturePropagationPerc", culturePropagationPerc, proportion);
    // Finite rather than notNegative, since a decay is a negative rate.
    fields("cultureDecayRate", cultureDecayRate, finite);
    fields("moduleConstructorRespawnTime", moduleConstructorRespawnTime, notNegative);
    fields("moduleConstructorRespawnTimeWithEnemies", moduleConstructorRespawnTimeWithEnemies, notNegative);
    fields("baseTaxRatePerPopulation", baseTaxRatePerPopulation, amount);
    // Eleven shares, so the index runs from 0, the home planet itself, to 10 jumps away. A reader
    // of the table must limit longer distances to 10.
    fields.Array("planetBaseAllegianceAtDistanceCount", "allegiance", planetBaseAllegianceAtDistance, proportion);
    fields("planetCultureTakeOverPercWarning", planetCultureTakeOverPercWarning, proportion);
    fields("experienceGainedForDestroying", experienceGainedForDestroying, amount);
    fields("scuttleTime", scuttleTime, notNegative);
}

} // namespace Velk
