/*
 * Binds the parameters of a random scenario to named fields, and adds up how many players and
 * planets they allow at most. The Describe methods nest as the records do: the galaxy describes
 * its stars, a star its rings, and a ring its planet groups, which also serve for the extra
 * planets of the players. The two sums walk the same tree, so they count what it holds at the time
 * of the call.
 */
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizerParams.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyScenarioRandomizer::RadiusRange::Describe(Fields& fields)
{
    fields("minPercentage", minPercentage);
    fields("maxPercentage", maxPercentage);
}

void GalaxyScenarioRandomizer::PlanetGroup::Describe(Fields& fields)
{
    fields("minCount", minCount);
    // Only the upper end is given. The minimum has no bound of its own, since the maximum wins
    // over it: 8 to 5 means 5.
    fields("maxCount", maxCount, {.most = planetLimitPerStar});
    fields.List("planetTypeCount", "planetType", planetTypes);
}

void GalaxyScenarioRandomizer::StarRingParams::Describe(Fields& fields)
{
    fields("starRadiusRange", starRadiusRange);
    fields("militiaColonizationPerc", militiaColonizationPerc);
    fields.List("planetGroupCount", "planetGroup", planetGroups);
}

void GalaxyScenarioRandomizer::StarParams::Describe(Fields& fields)
{
    fields("type", type);
    fields("radius", radius, notNegative);
    fields("connectionStarRadiusRange", connectionStarRadiusRange);
    fields("connectionChance", connectionChance);
    fields("maxPlayerCount", maxPlayerCount, NotNegativeUpTo(playerLimit));
    fields.List("ringCount", "ring", rings);
}

void GalaxyScenarioRandomizer::PlayerParams::Describe(Fields& fields)
{
    fields("startingCredits", startingCredits, amount);
    fields("startingMetal", startingMetal, amount);
    fields("startingCrystal", startingCrystal, amount);
    fields("homePlanetType", homePlanetType);
    fields("homePlanetStarRadiusRange", homePlanetStarRadiusRange);
    fields("areExtraPlanetsColonized", areExtraPlanetsColonized);
    fields("extraPlanetsMaxRadius", extraPlanetsMaxRadius);
    fields("extraPlanetsRadiusRange", extraPlanetsRadiusRange);
    fields.List("extraPlanetGroupCount", "extraPlanetGroup", extraPlanetGroups);
}

void GalaxyScenarioRandomizer::Params::Describe(Fields& fields)
{
    fields("starPosOffsetRange", starPosOffsetRange);
    fields("playerParams", playerParams);
    fields.List("starCount", "star", stars);
}

int GalaxyScenarioRandomizer::Params::GetMaxPlayerCount() const
{
    // Summed as a double, since an int could overflow before ToInt brings the total into range. A
    // negative count adds 0, so stars with -2, 4 and 6 give 10.
    double count = 0.0;
    for (const StarParams& star : stars)
        count += star.GetMaxPlayerCount();
    return ToInt(count);
}

int GalaxyScenarioRandomizer::Params::GetMaxPlanetCount() const
{
    // Takes each group at its maximum, whatever its minimum: groups of 1 to 3 and 2 to 5 give 8.
    double count = 0.0;
    for (const StarParams& star : stars)
    {
        for (const StarRingParams& ring : star.rings)
        {
            for (const PlanetGroup& group : ring.planetGroups)
                count += group.maxCount;
        }
    }
    return ToInt(count);
}

} // namespace Velk
