/*
 * Builds a random galaxy from the parameters into a scenario. Generate first checks the largest
 * possible result against the limits, then adds players and stars, fills each star with planets
 * and lanes, connects wormholes and finally fits the map around it all. The random choices come
 * from one stream, so the order of the draws is part of the result: moving, adding or skipping one
 * changes everything drawn after it. Planets refer to their owners by design name.
 */
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizer.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/ShuffleCopy.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizerParams.h"
#include "game/galaxy/scenarios/randomizer/LaneGraph.h"
#include "game/galaxy/scenarios/randomizer/WormholeConnectionMap.h"

#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Velk
{
namespace
{

constexpr float degreesPerTurn = 360.0f;
constexpr float marginPerWidth = 0.1f;

// Counts come in as 64 bits, so that a sum too large for an int is still compared correctly. The
// failure is reported here, and callers just pass the false on.
bool IsWithinLimit(std::int64_t count, int limit, std::string_view what)
{
    if (count > limit)
        ReportError("Failed to generate a random galaxy: it could have more than %d %s.\n", limit, what);
    return count <= limit;
}

/// The most planets that the groups can yield, whatever is drawn.
std::int64_t GetMaxYield(std::span<const GalaxyScenarioRandomizer::PlanetGroup> groups)
{
    std::int64_t yield = 0;
    for (const GalaxyScenarioRandomizer::PlanetGroup& group : groups)
    {
        const std::int64_t picks = group.planetTypes.IsEmpty() ? 0 : Max(group.maxCount, 0);
        // RollPlanetTypes adds a picked wormhole twice, so a group that contains the type may
        // yield double: a maxCount of 3 counts as 6. A negative maximum counts as 0.
        yield += group.planetTypes.Contains(GalaxyScenarioRandomizer::wormholeType) ? 2 * picks : picks;
    }
    return yield;
}

/// The smallest box around the origin and some points.
struct Bounds
{
    void Include(Point point)
    {
        min = {Min(min.x, point.x), Min(min.y, point.y)};
        max = {Max(max.x, point.x), Max(max.y, point.y)};
    }

    Point min;
    Point max;
};

/// Of a star's system only the top left corner counts, so a star without planets can end up beyond the map.
Bounds GetBounds(std::span<const GalaxyScenarioStar> stars)
{
    Bounds bounds;
    for (const GalaxyScenarioStar& star : stars)
    {
        const int radius = ToInt(star.radius);
        bounds.Include(star.pos - Point{radius, radius});
        for (const GalaxyScenarioPlanet& planet : star.planets)
            bounds.Include(planet.pos);
    }
    return bounds;
}

/// Sizes the map to its contents and moves them onto it. The width alone decides the margin.
void FitBounds(GalaxyScenario& scenario)
{
    const Bounds bounds = GetBounds(scenario.stars);
    // The subtraction is done in double, because the distance between two far corners may not fit
    // an int.
    const float width = float(double(bounds.max.x) - bounds.min.x);
    const float height = float(double(bounds.max.y) - bounds.min.y);
    // With contents 1000 wide and 400 high the margin is 100, the map becomes 1100 by 500, and the
    // contents start 50 from the left and top edges.
    const float margin = marginPerWidth * width;
    scenario.galaxyWidth = width + margin;
    scenario.galaxyHeight = height + margin;

    const int halfMargin = ToInt(0.5f * margin);
    const Point offset = Point{halfMargin, halfMargin} - bounds.min;
    for (GalaxyScenarioStar& star : scenario.stars)
    {
        star.pos += offset;
        for (GalaxyScenarioPlanet& planet : star.planets)
            planet.pos += offset;
    }
}

} // namespace

bool GalaxyScenarioRandomizer::Generate(GalaxyScenario& scenario, int playerCount)
{
    playerCount = Max(playerCount, 0);
    // Both limit checks run before the scenario or the stream is touched, so a refused galaxy
    // leaves them as they were. This one comes first because it also bounds the number of players
    // that DistributePlayers has to take away.
    if (!AreStarsAndPlayersWithinLimits(playerCount))
        return false;
    const DynamicVector<int> playersPerStar = DistributePlayers(playerCount);
    if (!ArePlanetsWithinLimits(playersPerStar))
        return false;

    planetCounter = 0;
    // Looks at the players that the scenario brought along, so it must run before AddPlayers
    // appends the new ones.
    FindMilitia(scenario);
    const Names playerNames = AddPlayers(scenario, playerCount);
    AddStars(scenario);
    FillStars(scenario, playerNames, playersPerStar);
    // Needs the planets of all stars in place. FitBounds follows last, since it moves everything
    // that has been placed.
    GalaxyScenarioRandomizerWormholeConnectionMap(scenario).ConnectPairs(stream);
    FitBounds(scenario);
    return true;
}

bool GalaxyScenarioRandomizer::AreStarsAndPlayersWithinLimits(int playerCount) const
{
    // The larger of the two counts is tested, because the distribution starts from full stars even
    // when fewer players take part.
    return IsWithinLimit(params.stars.GetCount(), starLimit, "stars") &&
           IsWithinLimit(Max(playerCount, params.GetMaxPlayerCount()), playerLimit, "players");
}

bool GalaxyScenarioRandomizer::ArePlanetsWithinLimits(std::span<const int> playersPerStar) const
{
    // The extra planets are rolled even when nobody has a home.
    const std::int64_t extraPlanetCount = GetMaxYield(params.playerParams.extraPlanetGroups);
    if (!IsWithinLimit(extraPlanetCount, planetLimitPerStar, "extra planets for each player"))
        return false;

    std::int64_t total = 0;
    for (int starIndex = 0; starIndex < params.stars.GetCount(); ++starIndex)
    {
        // Each home brings its own planet and the extras: 2 players with up to 3 extras count as 2
        // * (1 + 3) = 8.
        std::int64_t planetCount = playersPerStar[starIndex] * (1 + extraPlanetCount);
        for (const StarRingParams& ring : params.stars[starIndex].rings)
            planetCount += GetMaxYield(ring.planetGroups);

        if (!IsWithinLimit(planetCount, planetLimitPerStar, "planets around one star"))
            return false;
        total += planetCount;
    }
    return IsWithinLimit(total, planetLimit, "planets");
}

/// Fills every star, then takes the surplus away from each in turn.
DynamicVector<int> GalaxyScenarioRandomizer::DistributePlayers(int playerCount) const
{
    DynamicVector<int> playersPerStar;
    for (const StarParams& star : params.stars)
        playersPerStar.PushBack(star.GetMaxPlayerCount());

    // Stars that are already empty are passed over. With places for 1 and 3 and a single player
    // the surplus is 3: the counts go from 1, 3 to 0, 3, then 0, 2 and, after the empty star is
    // skipped, 0, 1.
    int surplus = params.GetMaxPlayerCount() - playerCount;
    for (int turn = 0; surplus > 0; ++turn)
    {
        int& players = playersPerStar[turn % playersPerStar.GetCount()];
        if (players > 0)
        {
            --players;
            --surplus;
        }
    }
    return playersPerStar;
}

void GalaxyScenarioRandomizer::FindMilitia(const GalaxyScenario& scenario)
{
    militiaNames.Clear();
    for (const GalaxyScenarioPlayer& player : scenario.players)
    {
        if (player.HasNoKind())
            militiaNames.PushBack(player.nameInfo.designName);
    }
}

GalaxyScenarioRandomizer::Names GalaxyScenarioRandomizer::AddPlayers(GalaxyScenario& scenario, int playerCount) const
{
    Names names;
    for (int index = 0; index < playerCount; ++index)
    {
        GalaxyScenarioPlayer& player = scenario.players.EmplaceBack();
        // This name is what a planet's owner field holds, so it has to match the one collected in
        // names.
        player.nameInfo.designName.Format("Player-%d", index);
        player.isNormalPlayer = true;
        player.startingCredits = params.playerParams.startingCredits;
        player.startingMetal = params.playerParams.startingMetal;
        player.startingCrystal = params.playerParams.startingCrystal;
        names.PushBack(player.nameInfo.designName);
    }
    return names;
}

void GalaxyScenarioRandomizer::AddStars(GalaxyScenario& scenario)
{
    // FillStars pairs scenario.stars with params.stars by index, which holds only if the scenario
    // starts without stars.
    assert(scenario.stars.IsEmpty());
    if (params.stars.IsEmpty())
        return;

    const StarParams& centralStar = params.stars.Front();
    AddStar(scenario, centralStar, {});

    const int outerCount = params.stars.GetCount() - 1;
    for (int index = 0; index < outerCount; ++index)
    {
        const StarParams& outerStar = params.stars[1 + index];
        // The distance is a share of both radii together: radii of 100 and 60 with an offset of 1
        // put the centres 160 apart.
        const float radius = centralStar.radius + outerStar.radius;
        AddStar(scenario, outerStar, PickSectorPoint({}, radius, params.starPosOffsetRange, {index, outerCount}));
    }
}

void GalaxyScenarioRandomizer::AddStar(GalaxyScenario& scenario, const StarParams& starParams, Point pos)
{
    // Taken before the star is added, so the central star gets number 0.
    const int number = scenario.stars.GetCount();
    GalaxyScenarioStar& star = scenario.stars.EmplaceBack();
    star.nameInfo.designName.Format("%s-%d", starParams.type, number);
    star.type = starParams.type;
    star.pos = pos;
    star.radius = starParams.radius;
}

void GalaxyScenarioRandomizer::FillStars(GalaxyScenario& scenario, const Names& playerNames,
                                         std::span<const int> playersPerStar)
{
    // Rolled once for the whole galaxy, so every player gets the same types of extra planets; only
    // their positions are drawn anew for each home.
    const PlanetTypes extraTypes = RollPlanetTypes(params.playerParams.extraPlanetGroups);

    // Runs on from star to star, so the homes are dealt out in the order of the players' names.
    int nextPlayer = 0;
    for (int starIndex = 0; starIndex < params.stars.GetCount(); ++starIndex)
    {
        GalaxyScenarioStar& star = scenario.stars[starIndex];
        const StarParams& starParams = params.stars[starIndex];
        for (const StarRingParams& ring : starParams.rings)
            AddRingPlanets(star, ring);

        const int homeCount = playersPerStar[starIndex];
        for (int index = 0; index < homeCount; ++index)
            PlacePlayer(star, playerNames[nextPlayer++], {index, homeCount}, extraTypes);

        // Comes after the ring planets and the homes, so that the lanes take in both.
        AddLanes(star, starParams);
    }
}

void GalaxyScenarioRandomizer::AddRingPlanets(GalaxyScenarioStar& star, const StarRingParams& ring)
{
    // One owner is picked for the whole ring, even if no planet turns out colonized. Without
    // militia the name is empty, and a colonized planet gets the same empty owner as any other.
    const StringView militia = PickMilitiaOwner();
    const PlanetTypes types = RollPlanetTypes(ring.planetGroups);
    for (int index = 0; index < types.GetCount(); ++index)
    {
        // A type without a name leaves a gap in the ring.
        if (types[index].empty())
            continue;

        const bool isColonized = RollChance(ring.militiaColonizationPerc, stream);
        const Point pos = PickSectorPoint(star.pos, star.radius, ring.starRadiusRange, {index, types.GetCount()});
        AddPlanet(star, types[index], pos, isColonized ? militia : StringView());
    }
}

void GalaxyScenarioRandomizer::PlacePlayer(GalaxyScenarioStar& star, StringView playerName, Sector sector,
                                           const PlanetTypes& extraTypes)
{
    const PlayerParams& start = params.playerParams;
    const Point home = PickSectorPoint(star.pos, star.radius, start.homePlanetStarRadiusRange, sector);
    // The flag is set at once on the returned reference, since the next AddPlanet may grow the
    // vector and move the planet.
    AddPlanet(star, start.homePlanetType, home, playerName).isHomePlanet = true;

    const StringView extraOwner = start.areExtraPlanetsColonized ? playerName : StringView();
    for (int index = 0; index < extraTypes.GetCount(); ++index)
    {
        const Sector extraSector{index, extraTypes.GetCount()};
        // The extra planets lie around the home planet, not around the star, and divide a full
        // turn among themselves.
        const Point pos =
            PickSectorPoint(home, start.extraPlanetsMaxRadius, start.extraPlanetsRadiusRange, extraSector);
        AddPlanet(star, extraTypes[index], pos, extraOwner);
    }
}

GalaxyScenarioPlanet& GalaxyScenarioRandomizer::AddPlanet(GalaxyScenarioStar& star, StringView type, Point pos,
                                                          StringView owner)
{
    GalaxyScenarioPlanet& planet = star.planets.EmplaceBack();
    // The counter runs through the whole galaxy, not per star or type, so the number alone tells
    // two planets apart: "Ice-0" is followed by "Lava-1".
    planet.nameInfo.designName.Format("%s-%d", type, planetCounter++);
    planet.type = type;
    planet.pos = pos;
    planet.owner = owner;
    return planet;
}

void GalaxyScenarioRandomizer::AddLanes(GalaxyScenarioStar& star, const StarParams& starParams)
{
    LaneGraph lanes(star);
    // The reach scales with the star's radius. Only this step is given the stream; the two after
    // it work on the lanes without it.
    lanes.LayNearLanes(star.radius * starParams.connectionStarRadiusRange, starParams.connectionChance, stream);
    lanes.ReachEveryPlanet();
    lanes.PruneAcutePairs();
}

/// Only the first half of the sector is used, which keeps neighbours apart. Two draws.
Point GalaxyScenarioRandomizer::PickSectorPoint(Point center, float radius, const RadiusRange& range, Sector sector)
{
    // The range is a fraction of the radius: 0.5 to 0.8 of 200 gives 100 to 160. Distance and
    // angle are drawn in separate statements, which fixes their order; as arguments of one call
    // they could be evaluated in either.
    const float distance = stream.GetFloatInRange(range.minPercentage, range.maxPercentage) * radius;

    // The count must be at least 1, which holds for callers that loop over an index below it.
    // Sector 1 of 4 spans 90 to 180 degrees, and the angle is drawn from 90 to 135.
    const float sectorDegrees = degreesPerTurn / float(sector.count);
    const float start = float(sector.index) * sectorDegrees;
    const float end = float(sector.index + 1) * sectorDegrees;
    const float middle = Lerp(end, start, 0.5f);
    const float angle = stream.GetFloatInRange(start, middle) * radiansPerDegree;

    return center + Point{ToInt(distance * Cos(angle)), ToInt(distance * Sin(angle))};
}

GalaxyScenarioRandomizer::PlanetTypes
GalaxyScenarioRandomizer::RollPlanetTypes(const DynamicVector<PlanetGroup>& groups)
{
    PlanetTypes types;
    for (const PlanetGroup& group : groups)
    {
        // Draws even for a group without types: peers must stay in step.
        const int count = stream.GetInt(group.minCount, group.maxCount);
        if (group.planetTypes.IsEmpty())
            continue;

        for (int pick = 0; pick < count; ++pick)
        {
            const StringView type = group.planetTypes[GetRandomIndex(group.planetTypes.GetCount(), stream)];
            types.PushBack(type);
            // Wormholes are connected in pairs later, so each pick brings its partner: 3 picks
            // with one wormhole among them give 4 entries. GetMaxYield has to count the same way.
            if (type == wormholeType)
                types.PushBack(type);
        }
    }
    // The index of an entry decides its sector, so without the shuffle the planets of a group, and
    // both ends of a wormhole pair, would lie side by side.
    return ShuffleCopy(std::move(types), stream);
}

StringView GalaxyScenarioRandomizer::PickMilitiaOwner()
{
    // Returns before the stream is used, so whether the scenario has militia also affects the
    // draws that follow.
    if (militiaNames.IsEmpty())
        return {};
    return militiaNames[GetRandomIndex(militiaNames.GetCount(), stream)];
}

} // namespace Velk
