/*
 * Builds parameters for the galaxy randomizer and runs it on them. MakeRandomScenario gives a
 * moderate set in which the stars are copies of one, MakeVariedRandomScenario redraws parts of
 * that star by star, and GenerateGalaxy fills a scenario in from a seed. The draws depend on their
 * order: one more in the middle shifts those that follow it on the same stream.
 */
#include "tests/support/RandomScenarios.h"

#include "engine/foundation/math/RandomStream.h"

namespace Velk
{
namespace
{

using Randomizer = GalaxyScenarioRandomizer;

Randomizer::RadiusRange MakeRange(float min, float max)
{
    Randomizer::RadiusRange range;
    range.minPercentage = min;
    range.maxPercentage = max;
    return range;
}

// Equal bounds leave the randomizer no choice of the count; VaryStar later lowers the minimum to
// loosen it.
Randomizer::PlanetGroup MakeGroup(int count)
{
    Randomizer::PlanetGroup group;
    group.minCount = count;
    group.maxCount = count;
    group.planetTypes = {u"Asteroid", u"Desert", u"Ice"};
    return group;
}

Randomizer::StarRingParams MakeRing(float innerEdge, float outerEdge, int planetCount)
{
    Randomizer::StarRingParams ring;
    ring.starRadiusRange = MakeRange(innerEdge, outerEdge);
    ring.militiaColonizationPerc = 0.3f;
    ring.planetGroups = {MakeGroup(planetCount)};
    return ring;
}

// Needs rings as MakeRing makes them, with at least one planet group, since it changes the front
// one.
void VaryStar(Randomizer::StarParams& star, RandomStream& choices)
{
    // The smallest stars put planets on top of each other.
    star.radius = RollChance(0.2f, choices) ? choices.GetFloatInRange(0, 5) : choices.GetFloatInRange(50, 900);
    star.connectionStarRadiusRange = choices.GetFloatInRange(0.0f, 2.0f);
    // The range passes both ends of a probability: with even draws about one in seven falls below
    // 0 and one in seven above 1, so the extremes come up often.
    star.connectionChance = choices.GetFloatInRange(-0.2f, 1.2f);
    star.maxPlayerCount = choices.GetInt(0, 4);
    // The present count is the upper bound, so rings are only dropped, the outer one first.
    star.rings.Resize(choices.GetInt(0, star.rings.GetCount()));
    for (Randomizer::StarRingParams& ring : star.rings)
    {
        Randomizer::PlanetGroup& group = ring.planetGroups.Front();
        group.minCount = choices.GetInt(0, group.maxCount);
        if (RollChance(0.5f, choices))
            group.planetTypes.PushBack(Randomizer::wormholeType);
    }
}

} // namespace

GalaxyScenario MakeRandomScenario(int starCount, int ringPlanetsPerStar)
{
    Randomizer::StarParams star;
    star.type = u"RandomStar";
    star.radius = 400.0f;
    star.connectionStarRadiusRange = 1.0f;
    star.connectionChance = 0.9f;
    star.maxPlayerCount = 2;
    // The division rounds down and the outer ring takes the rest: 10 planets split into 3 and 7,
    // and 2 into 0 and 2.
    const int innerCount = ringPlanetsPerStar / 3;
    star.rings = {MakeRing(0.2f, 0.4f, innerCount), MakeRing(0.45f, 0.75f, ringPlanetsPerStar - innerCount)};

    GalaxyScenario scenario;
    scenario.useRandomGenerator = true;
    scenario.randomizerParams.starPosOffsetRange = MakeRange(1.2f, 1.5f);
    scenario.randomizerParams.stars.Resize(starCount, star);

    Randomizer::PlayerParams& start = scenario.randomizerParams.playerParams;
    start.startingCredits = 3000;
    start.homePlanetType = u"Terran";
    start.homePlanetStarRadiusRange = MakeRange(0.8f, 0.9f);
    start.extraPlanetsMaxRadius = 40.0f;
    start.extraPlanetsRadiusRange = MakeRange(0.6f, 1.0f);
    start.extraPlanetGroups = {MakeGroup(1)};
    return scenario;
}

GalaxyScenario MakeVariedRandomScenario(RandomStream& choices)
{
    // Drawn in a statement of its own: C++ does not fix the order in which arguments are
    // evaluated, so two draws within one call could swap between compilers.
    const int starCount = choices.GetInt(1, 6);
    GalaxyScenario scenario = MakeRandomScenario(starCount, choices.GetInt(0, 30));
    for (Randomizer::StarParams& star : scenario.randomizerParams.stars)
        VaryStar(star, choices);

    // Each pick of a wormhole gives two, so only homes can make their number odd.
    if (RollChance(0.1f, choices))
        scenario.randomizerParams.playerParams.homePlanetType = Randomizer::wormholeType;
    return scenario;
}

GalaxyScenario GenerateGalaxy(GalaxyScenario scenario, int playerCount, int seed)
{
    RandomStream stream(seed);
    Randomizer(stream, scenario.randomizerParams).Generate(scenario, playerCount);
    scenario.useRandomGenerator = false;
    return scenario;
}

} // namespace Velk
