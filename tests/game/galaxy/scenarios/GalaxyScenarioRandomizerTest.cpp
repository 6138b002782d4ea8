/*
 * Generates galaxies from random scenario parameters and checks what has to hold for each result,
 * whatever the seed. The Expect helpers each take one rule (homes, lanes, wormholes, positions),
 * and one test runs them all over 200 varied galaxies. Another compares a generated galaxy with a
 * stored file, which pins down the exact outcome of one seed. The others cover how homes are
 * shared out among stars, who counts as militia, and input that is empty or too large, which must
 * be refused before anything is drawn or changed.
 */
#include "engine/foundation/math/RandomStream.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizer.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomScenarios.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using Randomizer = GalaxyScenarioRandomizer;
using GalaxyScenarioRandomizerTest = EngineTest;
using IndexPair = std::pair<int, int>;

// Stands for the star at either end of a lane, where other values are planet indices; it sorts
// below all of those.
constexpr int starItself = GalaxyScenarioConnection::starItself;

std::vector<int> CountHomes(const GalaxyScenario& galaxy)
{
    std::vector<int> counts;
    for (const GalaxyScenarioStar& star : galaxy.stars)
        counts.push_back(int(std::ranges::count(star.planets, true, &GalaxyScenarioPlanet::isHomePlanet)));
    return counts;
}

// Sweeps over the lanes until a sweep adds nothing, since a lane may be listed before the one that
// connects it. With lanes 1-2 and star-1, the first sweep adds planet 1, the second adds planet 2,
// and the third ends the loop.
std::set<int> FindBodiesReachedFromTheStar(const GalaxyScenarioStar& star)
{
    std::set<int> reached{starItself};
    for (std::size_t known = 0; known != reached.size();)
    {
        known = reached.size();
        for (const GalaxyScenarioConnection& lane : star.connections)
        {
            if (reached.contains(lane.planetIndexA) || reached.contains(lane.planetIndexB))
                reached.insert({lane.planetIndexA, lane.planetIndexB});
        }
    }
    return reached;
}

/// The first players have a home each, in order, as far as the stars have room.
void ExpectPlayersAndHomes(const GalaxyScenario& galaxy, int playerCount)
{
    // Has to stop the helper on failure, because the loop below uses the home count as an index
    // into the players.
    ASSERT_EQ(galaxy.GetNormalPlayers().GetCount(), playerCount);
    int homeCount = 0;
    for (const GalaxyScenarioStar& star : galaxy.stars)
    {
        for (const GalaxyScenarioPlanet& planet : star.planets)
        {
            if (!planet.isHomePlanet)
                continue;
            EXPECT_EQ(planet.owner, galaxy.players[homeCount++].nameInfo.designName);
        }
    }
    // With more players than room, the surplus players get no home: 10 players and room for 3 make
    // 3 homes.
    EXPECT_EQ(homeCount, Min(playerCount, galaxy.randomizerParams.GetMaxPlayerCount()));
}

void ExpectLanesToEveryPlanet(const GalaxyScenarioStar& star, const Randomizer::StarParams& params)
{
    std::set<IndexPair> lanes;
    for (const GalaxyScenarioConnection& lane : star.connections)
    {
        // Puts the two ends in order, so that a lane from A to B and one from B to A count as the
        // same lane. A lane from a body to itself then fails low < high.
        const auto [low, high] = std::minmax(lane.planetIndexA, lane.planetIndexB);
        EXPECT_TRUE(starItself <= low && low < high && high < star.planets.GetCount());
        EXPECT_TRUE(lanes.emplace(low, high).second) << "A lane is there twice.";
        EXPECT_EQ(lane.type, PlanetConnectionType::PhaseLane);
    }

    EXPECT_EQ(std::ssize(FindBodiesReachedFromTheStar(star)), 1 + star.planets.GetCount());
    // Joining the star and n planets takes at least n lanes, so once all are reached, any further
    // lane closes a loop. With 3 planets, 3 lanes form a tree and a fourth makes a loop, which
    // only a connection chance above zero allows.
    const bool hasLoops = star.connections.GetCount() > star.planets.GetCount();
    EXPECT_TRUE(!hasLoops || params.connectionChance > 0.0f);
}

void ExpectWormholesInPairs(const GalaxyScenario& galaxy)
{
    std::set<IndexPair> unpaired;
    for (int star = 0; star < galaxy.stars.GetCount(); ++star)
    {
        for (int planet = 0; planet < galaxy.stars[star].planets.GetCount(); ++planet)
        {
            if (galaxy.stars[star].planets[planet].type == u"Wormhole")
                unpaired.emplace(star, planet);
        }
    }

    for (const GalaxyScenarioInterStarConnection& pair : galaxy.interStarConnections)
    {
        // Erasing returns 0 if the planet is no wormhole or was already taken by an earlier pair,
        // so each wormhole can be used once.
        EXPECT_TRUE(unpaired.erase({pair.starIndexA, pair.planetIndexA}));
        EXPECT_TRUE(unpaired.erase({pair.starIndexB, pair.planetIndexB}));
        EXPECT_EQ(pair.type, PlanetConnectionType::Wormhole);
    }
    // An odd number of wormholes leaves one without a partner.
    EXPECT_LE(unpaired.size(), 1u);
}

void ExpectPlanetsOnTheMap(const GalaxyScenario& galaxy, const GalaxyScenarioStar& star)
{
    for (const GalaxyScenarioPlanet& planet : star.planets)
    {
        EXPECT_TRUE(planet.pos.x >= 0 && planet.pos.x <= galaxy.galaxyWidth);
        EXPECT_TRUE(planet.pos.y >= 0 && planet.pos.y <= galaxy.galaxyHeight);
    }
}

TEST_F(GalaxyScenarioRandomizerTest, EveryGalaxyHasItsPlayersLanesAndWormholes)
{
    // One stream runs through all the rounds, so the parameters of a round depend on those before
    // it. To repeat a failing seed, run the loop from the start; the seed alone does not bring
    // back its scenario.
    RandomStream choices(1);
    for (int seed = 1; seed <= 200; ++seed)
    {
        SCOPED_TRACE(seed);
        const int playerCount = choices.GetInt(0, normalPlayerCount);
        const GalaxyScenario galaxy = GenerateGalaxy(MakeVariedRandomScenario(choices), playerCount, seed);

        ExpectPlayersAndHomes(galaxy, playerCount);
        ExpectWormholesInPairs(galaxy);
        // The loop below indexes the parameters by star, so the two lists must be equally long.
        ASSERT_EQ(galaxy.stars.GetCount(), galaxy.randomizerParams.stars.GetCount());
        for (int index = 0; index < galaxy.stars.GetCount(); ++index)
        {
            ExpectLanesToEveryPlanet(galaxy.stars[index], galaxy.randomizerParams.stars[index]);
            ExpectPlanetsOnTheMap(galaxy, galaxy.stars[index]);
        }
    }
}

// If this fails, the build cannot play with any other.
TEST_F(GalaxyScenarioRandomizerTest, ASeedGivesItsKnownFileInEveryBuild)
{
    CopyData("tests/data/scenarios");
    GalaxyScenario scenario;
    ASSERT_TRUE(LoadRecord(u"ThreeStars.galaxy", scenario));
    // These players have none of the kind flags set, which makes them militia. They must be added
    // before generating, as the stored file was made with them.
    for (const StringView militia : {u"Wardens", u"Miners"})
        scenario.players.EmplaceBack().nameInfo.designName = militia;

    ASSERT_TRUE(SaveRecord(u"Generated.galaxy", ArchiveType::Text, GenerateGalaxy(scenario, 3, 42)));
    EXPECT_EQ(ReadWholeFile("Generated.galaxy"), ReadWholeFile("ThreeStarsSeed42.galaxy"));
}

TEST_F(GalaxyScenarioRandomizerTest, SurplusRoomIsTakenFromEachStarInTurn)
{
    struct Case
    {
        std::vector<int> room;
        int playerCount = 0;
        std::vector<int> homes;
    };
    // With room for 4 and 2 and only 3 players, 3 places are surplus: the stars go from 4, 2 to 3,
    // 2, then 3, 1, then 2, 1. A star without room is passed over, so 1, 5 for 2 players ends as
    // 0, 2. Negative room and a negative player count both work as 0.
    for (const Case& test : {Case{{4, 2}, 3, {2, 1}}, Case{{1, 5}, 2, {0, 2}}, Case{{1, 2}, 10, {1, 2}},
                             Case{{-3, 4}, 2, {0, 2}}, Case{{2, 2}, -1, {0, 0}}})
    {
        SCOPED_TRACE(testing::PrintToString(test.room) + " for " + std::to_string(test.playerCount));
        GalaxyScenario scenario = MakeRandomScenario(2, 0);
        scenario.randomizerParams.stars[0].maxPlayerCount = test.room[0];
        scenario.randomizerParams.stars[1].maxPlayerCount = test.room[1];
        EXPECT_EQ(CountHomes(GenerateGalaxy(scenario, test.playerCount, 1)), test.homes);
    }
}

TEST_F(GalaxyScenarioRandomizerTest, OnlyPlayersOfNoKindAreMilitia)
{
    GalaxyScenario scenario = MakeRandomScenario(3, 2);
    for (Randomizer::StarParams& star : scenario.randomizerParams.stars)
        star.rings.Back().militiaColonizationPerc = 1.0f;
    // The raider, the insurgents and the normal player have no name here, so a planet given to one
    // of them would not have "Militia" as its owner.
    scenario.players.EmplaceBack().isRaidingPlayer = true;
    scenario.players.EmplaceBack().isInsurgentPlayer = true;
    scenario.players.EmplaceBack().nameInfo.designName = u"Militia";
    scenario.players.EmplaceBack().isNormalPlayer = true;

    for (const GalaxyScenarioStar& star : GenerateGalaxy(scenario, 0, 1).stars)
        EXPECT_EQ(star.planets.Front().owner, u"Militia");
}

TEST_F(GalaxyScenarioRandomizerTest, WithoutStarsThereAreOnlyPlayers)
{
    const GalaxyScenario galaxy = GenerateGalaxy(MakeRandomScenario(0, 0), 2, 1);
    // The generated names count from 0, so the second of two players is Player-1.
    EXPECT_EQ(galaxy.players.Back().nameInfo.designName, u"Player-1");
    EXPECT_EQ(galaxy.players.Back().startingCredits, 3000);
    EXPECT_EQ(galaxy.galaxyWidth, 0.0f);
    EXPECT_EQ(galaxy.galaxyHeight, 0.0f);
}

TEST_F(GalaxyScenarioRandomizerTest, AHugeGroupWithoutTypesCostsNothing)
{
    GalaxyScenario scenario = MakeRandomScenario(1, maxInt);
    for (Randomizer::StarRingParams& ring : scenario.randomizerParams.stars[0].rings)
        ring.planetGroups[0].planetTypes.Clear();
    // The groups ask for maxInt planets but have no type to choose from, so they add none; the two
    // planets left are those that come with the one player.
    EXPECT_EQ(GenerateGalaxy(scenario, 1, 1).GetPlanetCount(), 2);
}

TEST_F(GalaxyScenarioRandomizerTest, CountsBeyondTheLimitsAreRefused)
{
    // The scenario is taken by value because Generate works on it directly. A refusal must leave
    // it without players and stars, and the stream without a single draw.
    const auto expectRefusal = [&](GalaxyScenario scenario, int playerCount, const std::string& limit) {
        RandomStream stream(5);
        EXPECT_FALSE(Randomizer(stream, scenario.randomizerParams).Generate(scenario, playerCount));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than " + limit)));
        EXPECT_TRUE(scenario.players.IsEmpty() && scenario.stars.IsEmpty());
        EXPECT_EQ(stream, RandomStream(5));
    };
    expectRefusal(MakeRandomScenario(1001, 0), 2, "1000 stars");
    expectRefusal(MakeRandomScenario(1, 0), maxInt, "1000 players");
    expectRefusal(MakeRandomScenario(1, maxInt), 2, "500 planets around");
    // 497 is within the limit by itself. The two players bring two planets each, as in the test
    // above, which makes 501.
    expectRefusal(MakeRandomScenario(1, 497), 2, "500 planets around");
    // Each star stays below its own limit, but 11 x 460 = 5060 is too many for the galaxy.
    expectRefusal(MakeRandomScenario(11, 460), 2, "5000 planets");

    GalaxyScenario roomy = MakeRandomScenario(2, 0);
    // Only two players are asked for, so it is the room on the stars that is refused. Adding the
    // other star's room to maxInt would overflow a plain int.
    roomy.randomizerParams.stars[0].maxPlayerCount = maxInt;
    expectRefusal(roomy, 2, "1000 players");

    GalaxyScenario doubled = MakeRandomScenario(1, 0);
    // 251 is within the limit until it is counted twice, which makes 502; 250 would give exactly
    // 500. It is refused even with no players to receive the planets.
    doubled.randomizerParams.playerParams.extraPlanetGroups[0].maxCount = 251;
    doubled.randomizerParams.playerParams.extraPlanetGroups[0].planetTypes.PushBack(u"Wormhole");
    expectRefusal(doubled, 0, "500 extra planets");
}

} // namespace
} // namespace Velk
