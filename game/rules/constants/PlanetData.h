#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"

namespace Velk
{

/// The rules of allegiance, culture, population and health that all planets share. Times are in seconds, and the rates
/// of loss and decay are negative.
struct PlanetData : Record
{
    void Describe(Fields& fields) override;

    float allegiancePassiveGainRate = 0.0f;
    float allegiancePassiveLossRate = 0.0f;
    float allegianceFriendlyMaxGainRate = 0.0f;
    float allegianceEnemyMaxLossRate = 0.0f;
    float allegianceGainFromCultureMax = 0.0f;
    float startingPopulationPercOfMax = 0.0f;
    float healthOnColonize = 0.0f;
    float healthRegenRatePercWhenBombed = -1.0f;
    float nearPlacementDistOffset = -1.0f;
    float farPlacementDistOffset = -1.0f;
    float placementRadiusOffset = -1.0f;
    float considerBeingBombedTimeForHealthRegen = 0.0f;
    float considerBeingBombedTimeForPopulationGrowth = 0.0f;
    float populationGrowthPercWhenBombed = 0.0f;
    float minPropagatedCultureRate = 0.0f;
    float culturePropagationPerc = 0.0f;
    float cultureDecayRate = 0.0f;
    float moduleConstructorRespawnTime = 0.0f;
    float moduleConstructorRespawnTimeWithEnemies = 0.0f;
    float baseTaxRatePerPopulation = 0.0f;
    FixedArray<float, 11> planetBaseAllegianceAtDistance = {}; ///< By the distance from the home planet, in jumps.
    float planetCultureTakeOverPercWarning = 0.0f;
    float experienceGainedForDestroying = 0.0f;
    float scuttleTime = 0.0f;
};

} // namespace Velk
