/*
 * Checks what a planet knows about its surroundings: lanes and neighbours, culture, each player's
 * record of it, and the clouds of pips that stand for what is there. Tests build planets and lanes
 * through the fixture, write straight into the players' records and then ask the planet or a
 * filter. Checksums are compared before and after a change to tell simulation state, which must be
 * summed, from what merely serves the display. The last test lets a pass alter the records by
 * random draws while saving is checked.
 */
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlanetTestEntities.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

class OrbitBodyTest : public GalaxyTest
{
protected:
    // Registering the test classes first is what makes the static_casts below valid: Create
    // returns a plain Entity, and the cast itself checks nothing.
    OrbitBodyTest() : GalaxyTest(AddPlanetTestEntityClasses) { LoadGameplayConstants(); }

    TestPlanet& CreatePlanet(std::string_view definition = "PlanetTerran")
    {
        auto& planet = static_cast<TestPlanet&>(Create(definition));
        // Three null entries give the planet records for players 0 to 2. A test that reads the
        // record of a higher index finds none.
        Entity* const unknownPlayers[3] = {};
        planet.GetAllPlayerInfo().Init(unknownPlayers);
        return planet;
    }

    TestLane& Connect(TestPlanet& a, TestPlanet& b, PlanetConnectionType type = PlanetConnectionType::PhaseLane)
    {
        auto& lane = static_cast<TestLane&>(Create("PlanetConnection"));
        lane.Setup(a, b, 280000.0f, type);
        // A planet looks only through its own list, so the lane has to be added at both ends.
        a.AddConnection(lane);
        b.AddConnection(lane);
        return lane;
    }

    /// The player leads the end of the lane at `from` with the points.
    static void Lead(TestLane& lane, Entity& from, int player, float points)
    {
        auto& end = *lane.GetCultureInfoFrom(from);
        end[player].cultureRate = points;
        end.Update(lane, 1.0f, CultureSpeed::Normal);
        // The rate is cleared once it has been applied, or a later Update of the same end would
        // count it again.
        end.ResetCultureRates();
    }

    const PlayerRelations players;
};

TEST_F(OrbitBodyTest, ABodyFindsItsLanesWormholesAndNeighbours)
{
    TestPlanet& home = CreatePlanet();
    TestPlanet& near = CreatePlanet();
    TestPlanet& wormhole = CreatePlanet("PlanetWormhole");
    TestPlanet& far = CreatePlanet("PlanetWormhole");
    TestLane& lane = Connect(home, near);
    Connect(home, wormhole);
    TestLane& passage = Connect(wormhole, far, PlanetConnectionType::Wormhole);

    EXPECT_EQ(home.GetConnectionTo(near), &lane);
    EXPECT_EQ(home.GetConnectionTo(far), nullptr);
    // The lanes to near and to the wormhole planet count; a connection of type Wormhole does not,
    // as the next line shows for the planet that has one of each.
    EXPECT_EQ(home.GetPhaseLaneConnections().GetCount(), 2);
    EXPECT_EQ(wormhole.GetPhaseLaneConnections().GetCount(), 1);
    EXPECT_EQ(wormhole.FindWormholeConnection(), &passage);
    EXPECT_EQ(wormhole.GetWormholeDestination(), &far);
    EXPECT_EQ(home.FindWormholeConnection(), nullptr);
    EXPECT_EQ(home.GetWormholeDestination(), nullptr);

    EntityList out;
    EntityList seen;
    home.GetNeighbourPlanets(out, &seen, IsPlanetAny(1));
    EXPECT_TRUE(seen.IsEmpty()); // player 1 does not know the body yet

    home.GetPlayerInfo(1)->isExplored = true;
    near.GetPlayerInfo(1)->isExplored = true;
    seen.PushBack(&near);
    // Near is skipped because it is already in the seen list, and the wormhole planet passes
    // because player 1 has not explored it. Whatever is weighed joins the seen list.
    home.GetNeighbourPlanets(out, &seen, IsPlanetUnexplored(1));
    EXPECT_THAT(out, testing::ElementsAre(&wormhole));
    EXPECT_THAT(seen, testing::ElementsAre(&near, &wormhole));
    EntityList again;
    home.GetNeighbourPlanets(again, &seen, IsPlanetAny(1));
    EXPECT_TRUE(again.IsEmpty()) << "what was seen was weighed then";
    home.GetNeighbourPlanets(out, nullptr, IsPlanetAny(1));
    // Without a seen list near is weighed as well, and the wormhole planet still appears only
    // once.
    EXPECT_THAT(out, testing::ElementsAre(&wormhole, &near));
    home.GetNeighbourPlanets(out, nullptr, IsPlanetAny(-1));
    EXPECT_EQ(out.GetCount(), 2);
}

TEST_F(OrbitBodyTest, ABodyFindsTheConnectionToAnotherAsItsConnectionsComeAndGo)
{
    TestPlanet& home = CreatePlanet();
    TestPlanet& near = CreatePlanet();
    TestPlanet& far = CreatePlanet();
    TestLane& lane = Connect(home, near);
    // Both lookups are made before the connections change, so that neither a found lane nor a
    // missing one may be remembered beyond its time.
    ASSERT_EQ(home.GetConnectionTo(near), &lane);
    ASSERT_EQ(home.GetConnectionTo(far), nullptr);

    TestLane& second = Connect(home, far);
    TestLane& parallel = Connect(home, near, PlanetConnectionType::Wormhole);
    EXPECT_EQ(home.GetConnectionTo(far), &second);
    EXPECT_EQ(home.GetConnectionTo(near), &lane); // the first of the two

    IOrbitBody& body = home;
    body.ClearEntityReference(lane);
    // With the first lane gone, the parallel one to the same planet takes its place.
    EXPECT_EQ(home.GetConnectionTo(near), &parallel);
    body.ClearEntityReference(parallel);
    EXPECT_EQ(home.GetConnectionTo(near), nullptr);
    EXPECT_EQ(home.GetConnectionTo(far), &second);
    EXPECT_EQ(near.GetConnectionTo(home), &lane); // the other end keeps its own list
}

TEST_F(OrbitBodyTest, TheAverageCultureIsTheMeanOfThePhaseLanesClamped)
{
    TestPlanet& body = CreatePlanet();
    TestPlanet& other = CreatePlanet();
    EXPECT_EQ(body.GetAverageCulturePerc(0, players), 0.0f); // no lanes

    TestLane& first = Connect(body, other);
    TestLane& second = Connect(body, other);
    // Both ends of a lane count for either planet: 60 + 20 points of player 0 make 0.8 on the
    // first lane, and player 1's 40 make 0.4 on the second. Another player's lead counts as
    // negative.
    Lead(first, body, 0, 60.0f);
    Lead(first, other, 0, 20.0f);
    Lead(second, other, 1, 40.0f);
    Connect(body, other, PlanetConnectionType::Wormhole);           // not a phase lane: not counted
    EXPECT_FLOAT_EQ(body.GetAverageCulturePerc(0, players), 0.2f);  // (0.8 - 0.4) / 2
    EXPECT_FLOAT_EQ(body.GetAverageCulturePerc(1, players), -0.2f); // (-0.8 + 0.4) / 2
    EXPECT_EQ(body.GetAverageCulturePerc(10, players), 0.0f);

    Lead(first, body, 0, 100.0f);
    Lead(first, other, 0, 100.0f);
    Lead(second, body, 0, 100.0f);
    Lead(second, other, 0, 100.0f);
    // The mean is limited to -1 and 1 after it is taken, since a lane led with 100 points at both
    // ends counts 2 by itself.
    EXPECT_EQ(body.GetAverageCulturePerc(2, players), -1.0f); // -2 on each lane
    EXPECT_EQ(body.GetAverageCulturePerc(0, players), 1.0f);
}

/// Players 0 to 3 exist; 0 and 1 are allies; 3 raids as a pirate.
class Allies final : public PlayerRelations
{
public:
    bool HasPlayer(int player) const override { return player >= 0 && player <= 3; }
    // Among players 0 to 3 only the pair 0 and 1 adds up to 1, so this makes those two allies and
    // leaves the rest at war.
    bool IsAtPeaceWith(int player, int other) const override { return player == other || player + other == 1; }
    bool IsEnemyEntity(int player, Entity& entity) const override
    {
        const int owner = entity.GetIPlayerOwned()->GetPlayerIndex();
        // The owner is tested for -1 first, so that an unowned entity is nobody's enemy.
        return owner != -1 && !IsAtPeaceWith(player, owner);
    }
    bool IsPirateRaider(int player) const override { return player == 3; }
};

TEST_F(OrbitBodyTest, FiltersWeighWhatThePlayerLastSawAndWhoOwnsThePlanet)
{
    TestPlanet& planet = CreatePlanet();
    const Allies allies;
    struct Case
    {
        bool explored;
        int lastOwner;
        bool enemiesThere;
        int owner;
        // The expected answers stand in the order of the checks in the loop. The rows are filled
        // by position, so a new column has to go into the same place in each of them.
        bool unexplored, clearable, neutral, friendly, attackable, notPirates, pirates, attackableOrNeutral, threat;
    };
    // An unexplored planet passes only the unexplored filter, whatever its owner. In the fifth row
    // player 0 last saw the planet as their own while pirate player 3 holds it now: it is friendly
    // by the old sighting and attackable by the present owner, both at once.
    const Case cases[] = {
        {false, -1, true, 2, true, false, false, false, false, false, false, false, false},
        {true, -1, false, -1, false, false, true, false, false, false, false, true, true},
        {true, 1, true, 1, false, true, false, true, false, false, false, false, false},
        {true, 2, false, 2, false, false, false, false, true, true, false, true, true},
        {true, 0, false, 3, false, false, false, true, true, false, true, true, true},
        {true, 0, false, 0, false, false, false, true, false, false, false, false, false},
    };
    Entity& enemy = Create("ResourceAsteroidMetal");
    for (const Case& test : cases)
    {
        PlayerOrbitBodyInfo& info = *planet.GetPlayerInfo(0);
        info.isExplored = test.explored;
        info.lastDetectedPlayerOwnerIndex = test.lastOwner;
        // All cases share one planet and one record, so the enemies of the case before must be
        // cleared.
        info.attackableEnemyChildren.Clear();
        if (test.enemiesThere)
            info.attackableEnemyChildren.PushBack(&enemy);
        planet.SetPlayerIndex(test.owner);

        // The row's index comes from its address, which works only because the loop takes each
        // case by reference.
        const int line = int(&test - cases);
        EXPECT_TRUE(IsPlanetAny(0).Test(planet));
        EXPECT_EQ(IsPlanetUnexplored(0).Test(planet), test.unexplored) << line;
        EXPECT_EQ(IsPlanetClearable(0).Test(planet), test.clearable) << line;
        EXPECT_EQ(IsPlanetNeutral(0).Test(planet), test.neutral) << line;
        EXPECT_EQ(IsPlanetFriendly(0, allies).Test(planet), test.friendly) << line;
        EXPECT_EQ(IsPlanetAttackable(0, allies).Test(planet), test.attackable) << line;
        EXPECT_EQ(IsPlanetAttackableExcludePirates(0, allies).Test(planet), test.notPirates) << line;
        EXPECT_EQ(IsPlanetAttackableOnlyPirates(0, allies).Test(planet), test.pirates) << line;
        EXPECT_EQ(IsPlanetAttackableOrNeutral(0, allies).Test(planet), test.attackableOrNeutral) << line;
        EXPECT_EQ(IsPlanetAThreat(0, allies).Test(planet), test.threat) << line;
    }
    EXPECT_TRUE(IsPlanetUnexplored(7).Test(planet)); // no record for player 7
    planet.SetPlayerIndex(2);
    // The record is still that of the last case, explored and last seen as player 0's own, so only
    // the new owner makes the planet attackable.
    EXPECT_TRUE(IsPlanetAttackable(0, allies).Test(planet));
    EXPECT_FALSE(IsPlanetAttackable(0).Test(planet)); // with no players, nothing is an enemy's
}

TEST_F(OrbitBodyTest, TheLocalPlayersViewIsOnlyForWhatIsShown)
{
    TestPlanet& planet = CreatePlanet();
    // With no viewer set there is no local record, and the planet counts as explored.
    EXPECT_TRUE(planet.IsExploredByLocalPlayer());
    EXPECT_EQ(planet.GetLocalPlayerInfo(), nullptr);

    const std::uint32_t sum = planet.GetCheckSum();
    SetViewer(2);
    EXPECT_TRUE(planet.IsExploredByLocalPlayer()) << "without an active player the sensors reveal everything";
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(2);
    EXPECT_FALSE(planet.IsExploredByLocalPlayer());
    DebugSwitches::Get().allEntitiesVisible = true;
    EXPECT_TRUE(planet.IsExploredByLocalPlayer());
    // The switch belongs to a shared object, so it has to be put back before the checks that
    // follow.
    DebugSwitches::Get().allEntitiesVisible = false;
    EXPECT_EQ(planet.GetLocalPlayerInfo(), planet.GetPlayerInfo(2));
    planet.GetPlayerInfo(2)->isExplored = true;
    EXPECT_TRUE(planet.IsExploredByLocalPlayer());
    // The one step up comes from player 2's isExplored flag. The viewer, the active player and the
    // debug switch leave the sum alone, since they may differ between machines in one game.
    EXPECT_EQ(planet.GetCheckSum(), sum + 1);
    SetViewer(1);
    EXPECT_EQ(planet.GetCheckSum(), sum + 1);
}

TEST_F(OrbitBodyTest, APlayersKnowledgeSumsItsListsSightingsAndStrengthsButNotItsGroup)
{
    TestPlanet& planet = CreatePlanet();
    PlayerOrbitBodyInfo& info = *planet.GetPlayerInfo(1);
    Entity& seen = Create("ResourceAsteroidCrystal");
    const std::uint32_t sum = planet.GetCheckSum();

    info.enemyCapitalShips.PushBack(&seen);
    info.sensorSystemLastDetectedFrame = 250;
    info.lastDetectedMaxPopulation = 2.0f;
    // An entity in a list enters the sum by its ID, a float by a checksum of its own.
    const std::uint32_t seenSum = sum + std::uint32_t(seen.GetID()) + 251 + CalculateCheckSumOfFloat(2.0f);
    EXPECT_EQ(planet.GetCheckSum(), seenSum);

    info.starShipCount = 4;
    info.lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 30.0f;
    const std::uint32_t strengthSum = seenSum + 4 + CalculateCheckSumOfFloat(30.0f);
    EXPECT_EQ(planet.GetCheckSum(), strengthSum);
    // The strengths left at zero add nothing, so the whole structure sums to its single filled
    // entry.
    EXPECT_EQ(info.lastDetectedFleetInfoOfEnemyEntities.GetCheckSum(), CalculateCheckSumOfFloat(30.0f));

    info.lastDetectedEntityGroup.items.EmplaceBack().count = 2;
    planet.SetAvailableHyperspaceNode(false);
    // The single step down comes from the hyperspace flag turning from true to false; the added
    // group item changes nothing.
    EXPECT_EQ(planet.GetCheckSum(), strengthSum - 1) << "the group follows the local player and is not summed";

    // Naming the base class calls its own version even if the planet overrides it, so the text
    // ends with the base's last field. The group item and the clouds are written although they are
    // not summed.
    const std::string text = WriteToText([&](Fields& fields) { planet.IOrbitBody::DescribeState(fields); });
    EXPECT_THAT(text, testing::HasSubstr("\n\t\t\tANTILIGHT-dps 30.000000\n"));
    EXPECT_THAT(text, testing::HasSubstr("\n\t\t\tentityGroupItemCount 1\n"));
    EXPECT_THAT(text, testing::EndsWith("\tpipCloud -1\n\tpipCloud -1\n\tpipCloud -1\n"
                                        "isAvailableHyperspaceNode FALSE\n"));
}

TEST_F(OrbitBodyTest, AHolderMakesOneCloudOfEachKindAndTakesThemAway)
{
    TestPlanet& planet = CreatePlanet();
    PipCloudContainer& clouds = planet.GetPipCloudContainer();
    const std::uint32_t sum = planet.GetCheckSum();
    clouds.CreatePipClouds(GetGalaxy(), &planet);
    // New entities wait until this call before they appear in the galaxy's lists.
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::PipCloud).GetCount(), 4);
    EXPECT_EQ(planet.GetCheckSum(), sum); // the clouds are not summed
    for (PipCloudType type : EnumValues<PipCloudType>())
    {
        Entity* cloud = clouds.GetPipCloud(type);
        ASSERT_NE(cloud, nullptr);
        EXPECT_EQ(cloud->GetIPipCloud()->GetOrbitBody(), &planet);
        EXPECT_EQ(cloud->GetIPipCloud()->GetDefinition().pipCloudType, type);
        EXPECT_EQ(ToUtf8(cloud->GetDefinition().GetName().GetName()),
                  "PipCloud" + std::string(GetPipCloudTypeName(type)));
    }
    EXPECT_EQ(GetPipCloudTypeName(PipCloudType::Invalid), "Invalid");
    // A value past the last kind yields an empty name, while Invalid has a name of its own.
    EXPECT_EQ(GetPipCloudTypeName(PipCloudType(4)), "");

    Entity& member = Create("ResourceAsteroidMetal");
    clouds.GetPipCloud(PipCloudType::Modules)->GetIPipCloud()->AddEntity(member);
    clouds.GetPipCloud(PipCloudType::EnemyShips)->GetIPipCloud()->AddEntity(member);
    // One call on the container takes the entity out of each cloud that holds it, not just the
    // first.
    clouds.RemoveEntity(member);
    EXPECT_TRUE(clouds.GetPipCloud(PipCloudType::Modules)->GetIPipCloud()->GetEntities().IsEmpty());
    EXPECT_TRUE(clouds.GetPipCloud(PipCloudType::EnemyShips)->GetIPipCloud()->GetEntities().IsEmpty());

    // The clouds belong to the planet: removing it takes them away too, once the removals are
    // flushed.
    GetGalaxy().RemoveEntity(planet);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::PipCloud).IsEmpty());
}

TEST_F(OrbitBodyTest, CloudsLieSideBySideEachFillingItsColumnsUpwards)
{
    TestPlanet& planet = CreatePlanet();
    PipCloudContainer& clouds = planet.GetPipCloudContainer();
    clouds.CreatePipClouds(GetGalaxy(), &planet);
    GetGalaxy().FlushAddedEntities();

    PipCloudEmpireWindowRenderDef layout;
    layout.pipRootOffset = {5, -2};
    layout.pipSize = {4, 6};
    layout.pipSpacing = 3;
    layout.borderSize = {1, 2};
    layout.minHPips = 1;
    layout.maxVPips = 3;

    IPipCloud& planets = *clouds.GetPipCloud(PipCloudType::Planets)->GetIPipCloud();
    IPipCloud& modules = *clouds.GetPipCloud(PipCloudType::Modules)->GetIPipCloud();
    IPipCloud& enemies = *clouds.GetPipCloud(PipCloudType::EnemyShips)->GetIPipCloud();
    Entity& member = Create("ResourceAsteroidMetal");
    // The same entity is added four times on purpose: each entry gets a pip, and four are needed
    // to spill into a second column.
    for (int count = 0; count < 4; ++count)
        planets.AddEntity(member);
    enemies.AddEntity(member);

    clouds.LayoutEmpireWindow(layout, {100, 200});
    // 4 pips in columns of 3 take two columns: 2 x 4 + 2 x 1 + 3. The cloud is 3 x 6 + 2 x 2 high.
    EXPECT_EQ(planets.GetEmpireWindowArea(), (Rectangle{105, 176, 118, 198}));
    EXPECT_EQ(modules.GetEmpireWindowArea(), (Rectangle{118, 176, 118, 198})); // empty: no room
    // A single pip gives 4 + 2 x 1 + 3 = 9 of width, so 118 to 127. The height stays that of a
    // full column.
    EXPECT_EQ(enemies.GetEmpireWindowArea(), (Rectangle{118, 176, 127, 198})); // one column at least

    const Point corner = planets.GetEmpireWindowArea().GetBottomLeft();
    // Pips start inside the border, at x = 105 + 1 and with their lower edge at 198 - 2 = 196. Pip
    // 2 lies two pips of 6 higher, and pip 3 starts the second column 4 further right. The spacing
    // is not put between columns.
    EXPECT_EQ(IPipCloud::GetPipRectangle(layout, corner, 0), (Rectangle{106, 190, 110, 196}));
    EXPECT_EQ(IPipCloud::GetPipRectangle(layout, corner, 2), (Rectangle{106, 178, 110, 184}));
    EXPECT_EQ(IPipCloud::GetPipRectangle(layout, corner, 3), (Rectangle{110, 190, 114, 196}));

    planets.Clear();
    // Clearing drops the area along with the entities, so a stale rectangle does not remain until
    // the next layout.
    EXPECT_EQ(planets.GetEmpireWindowArea(), Rectangle());
    EXPECT_TRUE(planets.GetEntities().IsEmpty());
}

/// A sensor pass of sorts: players come to know the bodies and see what is there, by draws of the simulation's
/// stream.
class KnowledgePass final : public GalaxyPass
{
public:
    explicit KnowledgePass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep, int tick, float) override
    {
        RandomStream& random = RandomStreams::Get().simulation;
        const EntityList& bodies = galaxy.GetEntities(EntityType::Planet);
        for (Entity* body : bodies)
        {
            // The bound of 3 matches the records that CreatePlanet sets up, since the result is
            // used without a null check. Draws are made body by body in list order, so another
            // order of the bodies would give them other values.
            PlayerOrbitBodyInfo& info = *body->GetIOrbitBody()->GetPlayerInfo(GetRandomIndex(3, random));
            info.isExplored = true;
            info.sensorSystemLastDetectedFrame = tick;
            info.lastDetectedMaxPopulation = random.GetFloatInRange(0.0f, 100.0f);
            info.ownedChildren.Clear();
            // There is at least one body inside this loop, so the index is valid. The drawn child
            // may be the body itself.
            info.ownedChildren.PushBack(*bodies.GetIteratorAtIndex(GetRandomIndex(bodies.GetCount(), random)));
            info.lastDetectedFleetInfoOfOwnedEntities.unitCounts[FleetUnitType::Heavy] = tick;
        }
    }

private:
    Galaxy& galaxy;
};

TEST_F(OrbitBodyTest, BodiesWithKnowledgeAndCloudsKeepTheSaveRule)
{
    KnowledgePass pass(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::Sensors, pass);
    TestPlanet& first = CreatePlanet();
    TestPlanet& second = CreatePlanet("PlanetWormhole");
    Connect(first, second);
    Connect(first, second, PlanetConnectionType::Wormhole);
    first.GetPipCloudContainer().CreatePipClouds(GetGalaxy(), &first);
    // The three axes are unit vectors at right angles, and the third is the cross product of the
    // first two: a quarter turn about x, which differs from the unturned state.
    first.SetInitialRotation({Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, -1.0f, 0.0f)});
    // Ticks run before the first check, so that the records already hold drawn values when saving
    // is tried.
    RunTicks(300);

    ExpectSaveRuleHolds(ArchiveType::Text, 300);
    ExpectSaveRuleHolds(ArchiveType::Binary, 100);
}

} // namespace
} // namespace Velk
