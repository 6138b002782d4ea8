#pragma once

// What a random scenario stores in place of a map. Every "percentage" is a fraction: 1 is the whole.

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizer.h"

namespace Velk
{

/// The nearest and the farthest distance, as fractions of some radius.
struct GalaxyScenarioRandomizer::RadiusRange : Record
{
    void Describe(Fields& fields) override;

    float minPercentage = 0.0f;
    float maxPercentage = 0.0f;
};

/// A number of planets, each of a type picked from a list.
struct GalaxyScenarioRandomizer::PlanetGroup : Record
{
    void Describe(Fields& fields) override;

    int minCount = 0;
    int maxCount = 0; ///< It holds even when it is below the minimum.
    DynamicVector<FixedString<256>> planetTypes;
};

/// Planets spread around a star, at a similar distance from it.
struct GalaxyScenarioRandomizer::StarRingParams : Record
{
    void Describe(Fields& fields) override;

    RadiusRange starRadiusRange;
    float militiaColonizationPerc = 0.0f; ///< The chance of each planet to start in the hands of the militia.
    DynamicVector<PlanetGroup> planetGroups;
};

/// One star and its system.
struct GalaxyScenarioRandomizer::StarParams : Record
{
    void Describe(Fields& fields) override;

    /// How many homes the star has room for. A negative count is 0.
    int GetMaxPlayerCount() const { return Max(maxPlayerCount, 0); }

    FixedString<256> type;
    float radius = 0.0f;                    ///< Galaxy units.
    float connectionStarRadiusRange = 0.0f; ///< The longest lane that is laid by chance, as a fraction of the radius.
    float connectionChance = 0.0f;
    int maxPlayerCount = 0;
    DynamicVector<StarRingParams> rings;
};

/// What every player starts with.
struct GalaxyScenarioRandomizer::PlayerParams : Record
{
    void Describe(Fields& fields) override;

    int startingCredits = 0;
    int startingMetal = 0;
    int startingCrystal = 0;
    FixedString<256> homePlanetType;
    RadiusRange homePlanetStarRadiusRange;
    bool areExtraPlanetsColonized = false;
    float extraPlanetsMaxRadius = 0.0f; ///< Galaxy units from the home planet.
    RadiusRange extraPlanetsRadiusRange;
    DynamicVector<PlanetGroup> extraPlanetGroups; ///< Rolled once, so that all players have the same.
};

/// All that a random scenario holds of its map: where the outer stars lie, what the players start with, and the system
/// of each star.
struct GalaxyScenarioRandomizer::Params : Record
{
    void Describe(Fields& fields) override;

    // Sums that stop at the ends of an int.
    int GetMaxPlayerCount() const;
    int GetMaxPlanetCount() const; ///< Of the rings' groups alone.

    RadiusRange starPosOffsetRange; ///< From the central star, as fractions of the sum of the two stars' radii.
    PlayerParams playerParams;
    DynamicVector<StarParams> stars; ///< The first is the central star.
};

} // namespace Velk
