#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/movement/IShipPhysicsDefinition.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Orbit bodies placed by hand and joined by lanes, searched for player 0. The player knows every body, and has
/// explored those that a test says; it has no research, so no lane between two stars is open to it.
class PathSearchTest : public ComputerPlayersTest
{
protected:
    Entity& CreateBody(std::string_view definitionName, const Vector3& place, bool explored = true)
    {
        Entity& body = Create(definitionName);
        body.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(place);
        AllPlayerOrbitBodyInfo& knowledge = body.GetIOrbitBody()->GetAllPlayerInfo();
        knowledge.Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        for (int index = 0; index < knowledge.GetCount(); ++index)
            knowledge.Find(index)->isExplored = explored;
        return body;
    }

    void Connect(Entity& a, Entity& b, PlanetConnectionType type = PlanetConnectionType::PhaseLane)
    {
        Entity& connection = Create("PlanetConnection");
        connection.GetIPlanetConnection()->Setup(a, b, 1.0f, type);
        a.GetIOrbitBody()->AddConnection(connection);
        b.GetIOrbitBody()->AddConnection(connection);
    }

    Entity& GetPlayerEntity(int index) { return *GetGalaxy().GetPlayerSystem().FindPlayer(index); }

    /// From `start` to `goal` for player 0, by travel time and with every other choice at its default.
    PathQuery Between(Entity& start, Entity& goal)
    {
        PathQuery query;
        query.start = &start;
        query.goal = &goal;
        query.player = &GetPlayerEntity(0);
        return query;
    }

    PathResult Find(const PathQuery& query, std::vector<Entity*>& path)
    {
        EntityList found;
        const PathResult result = GetGalaxy().GetPathCache().FindPath(&found, query);
        path.assign(found.begin(), found.end());
        return result;
    }

    std::vector<Entity*> path;
};

/// Two ways from one Terran planet to another 200000 units away: three short hops along the line between them, or two
/// hops by way of an asteroid 16.8 million units off to the side.
class TwoWaysTest : public PathSearchTest
{
protected:
    Entity& start = CreateBody("PlanetTerran", {0.0f, 0.0f, 0.0f});
    Entity& goal = CreateBody("PlanetTerran", {200000.0f, 0.0f, 0.0f});
    Entity& near1 = CreateBody("PlanetTerran", {70000.0f, 0.0f, 0.0f});
    Entity& near2 = CreateBody("PlanetTerran", {140000.0f, 0.0f, 0.0f});
    Entity& far = CreateBody("PlanetAsteroid", {100000.0f, 16800000.0f, 0.0f});

    TwoWaysTest()
    {
        Connect(start, near1);
        Connect(near1, near2);
        Connect(near2, goal);
        Connect(start, far);
        Connect(far, goal);
    }
};

TEST_F(TwoWaysTest, TheFewestHopsAndTheShortestDistanceTakeTheirOwnWays)
{
    PathQuery query = Between(start, goal);
    query.cost = PathCost::Hops;
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&far, &goal));

    query.cost = PathCost::Distance;
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&near1, &near2, &goal));
}

/// By travel time each hop costs its distance beyond both exit radii at the lane speed of 12000, plus the exit radii
/// (32000 a Terran planet, 22000 the asteroid) at the ship's speed s. The near way costs 12000 / 12000 + 192000 / s,
/// the far one (2 × 16800297.6 − 108000) / 12000 + 108000 / s, so the far way is the quicker only below s = 30.1.
TEST_F(TwoWaysTest, TravelTimeWeighsTheExitsByTheShipsSpeedOrByTheComputerPlayersAverage)
{
    PathQuery query = Between(start, goal);
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&far, &goal)) << "no ship, and no average yet: a speed of 1";

    GetAI(0).InitializeForNewGame();
    ASSERT_GT(GetAI(0).GetAverageShipSpeed(), 30.1f);
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&near1, &near2, &goal)) << "the average speed of the race's ships";

    Entity& ship = CreateShip(frigateName, 0, {});
    auto& physics = const_cast<IShipPhysicsDefinition&>(ship.GetIShipPhysics()->GetShipPhysicsDefinition());
    const IShipPhysicsDefinition kept = physics;
    physics.maxSpeedLinear = 10.0f;
    query.ship = &ship;
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&far, &goal)) << "a ship of 10 units a second";
    physics = kept;
}

TEST_F(TwoWaysTest, ABatchWeighsTheLanesForEachShipsSpeed)
{
    GetAI(0).InitializeForNewGame();
    Entity& ship = CreateShip(frigateName, 0, {});
    auto& physics = const_cast<IShipPhysicsDefinition&>(ship.GetIShipPhysics()->GetShipPhysicsDefinition());
    const IShipPhysicsDefinition kept = physics;
    physics.maxSpeedLinear = 10.0f;
    PathQuery query = Between(start, goal);
    {
        const OrbitBodyFindPathCache::Batch batch(GetGalaxy().GetPathCache());
        EXPECT_EQ(Find(query, path), PathResult::Found);
        EXPECT_THAT(path, ElementsAre(&near1, &near2, &goal)) << "the computer players' average speed";
        query.ship = &ship;
        EXPECT_EQ(Find(query, path), PathResult::Found);
        EXPECT_THAT(path, ElementsAre(&far, &goal)) << "a ship of 10 units a second";
    }
    physics = kept;
}

TEST_F(PathSearchTest, WithoutAPathTheWeightiestRefusalIsTheAnswer)
{
    Entity& home = CreateBody("StarYellow", {});
    Entity& planet = CreateBody("PlanetTerran", {100000.0f, 0.0f, 0.0f});
    Entity& unknown1 = CreateBody("PlanetTerran", {200000.0f, 0.0f, 0.0f}, false);
    Entity& unknown2 = CreateBody("PlanetTerran", {300000.0f, 0.0f, 0.0f}, false);
    Entity& goal = CreateBody("PlanetTerran", {400000.0f, 0.0f, 0.0f});
    Connect(home, planet);
    Connect(planet, unknown1);
    Connect(unknown1, unknown2);
    Connect(unknown2, goal);

    // From an explored body into unexplored space is allowed; between two unexplored bodies it is not.
    PathQuery query = Between(home, goal);
    EXPECT_EQ(Find(query, path), PathResult::Unexplored);
    EXPECT_THAT(path, IsEmpty());

    Entity& nextStar = CreateBody("StarYellow", {0.0f, 0.0f, 1000000.0f});
    Connect(home, nextStar);
    Connect(nextStar, goal);
    EXPECT_EQ(Find(query, path), PathResult::NoGalaxyTravel) << "3 outweighs 2";

    query.requireExplored = false;
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&planet, &unknown1, &unknown2, &goal));

    query.requireGalaxyTravel = false;
    query.cost = PathCost::Hops;
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&nextStar, &goal));
}

/// Two stars whose lane between them is closed to the player, and a way round by two planets: the closed lane does not
/// keep the far star from being reached the long way.
TEST_F(PathSearchTest, TheFewestJumpsFromSeveralStartsToSeveralGoalsAreTheFewestThatAnySearchByHopsCounts)
{
    Entity& home = CreateBody("StarYellow", {});
    Entity& near = CreateBody("PlanetTerran", {100000.0f, 0.0f, 0.0f});
    Entity& middle = CreateBody("PlanetTerran", {0.0f, 0.0f, 500000.0f});
    Entity& farStar = CreateBody("StarYellow", {0.0f, 0.0f, 1000000.0f});
    Entity& beyond = CreateBody("PlanetTerran", {100000.0f, 0.0f, 1000000.0f});
    Entity& alone = CreateBody("PlanetTerran", {0.0f, 1000000.0f, 0.0f});
    Connect(home, farStar);
    Connect(home, near);
    Connect(near, middle);
    Connect(middle, farStar);
    Connect(farStar, beyond);

    const auto listOf = [](std::initializer_list<Entity*> entities) {
        EntityList list;
        for (Entity* entity : entities)
            list.PushBack(entity);
        return list;
    };
    struct Case
    {
        EntityList starts;
        EntityList goals;
        int jumps;
    };
    const Case cases[] = {
        {listOf({&home}), listOf({&farStar}), 3},         {listOf({&home}), listOf({&beyond, &middle}), 2},
        {listOf({&home, &middle}), listOf({&beyond}), 2}, {listOf({&near, &home}), listOf({&home}), 0},
        {listOf({&home}), listOf({&alone}), -1},          {listOf({}), listOf({&home}), -1},
    };
    PathQuery query = Between(home, home);
    query.cost = PathCost::Hops;
    for (const Case& test : cases)
    {
        int fewest = -1;
        for (Entity* start : test.starts)
            for (Entity* goal : test.goals)
            {
                query.start = start;
                query.goal = goal;
                if (Find(query, path) == PathResult::Found && (fewest < 0 || int(path.size()) < fewest))
                    fewest = int(path.size());
            }
        EXPECT_EQ(fewest, test.jumps) << "the searches one by one";
        EXPECT_EQ(GetGalaxy().GetPathCache().CountFewestJumps(query, test.starts, test.goals), test.jumps);
    }
}

TEST_F(PathSearchTest, AHostileBodyIsAvoidedUnlessItIsTheGoalOrTheQueryMayRetry)
{
    Entity& start = CreateBody("PlanetTerran", {});
    Entity& hostile = CreateBody("PlanetTerran", {100000.0f, 0.0f, 0.0f});
    Entity& goal = CreateBody("PlanetTerran", {200000.0f, 0.0f, 0.0f});
    Connect(start, hostile);
    Connect(hostile, goal);
    SetPlanetOwner(hostile, 1);
    GetKnowledge(hostile, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 10.0f;

    PathQuery query = Between(start, goal);
    query.avoidHostile = true;
    EXPECT_EQ(Find(query, path), PathResult::Hostile);

    query.retryWithoutAvoidance = true;
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&hostile, &goal));

    PathQuery toHostile = Between(start, hostile);
    toHostile.avoidHostile = true;
    EXPECT_EQ(Find(toHostile, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&hostile));

    // Seen unarmed, the body is passed.
    GetKnowledge(hostile, 0).lastDetectedFleetInfoOfEnemyEntities.Clear();
    query.retryWithoutAvoidance = false;
    EXPECT_EQ(Find(query, path), PathResult::Found);
}

/// From the start one way leads through a planet of player 1, seen armed, to the planet beyond; another leads into
/// unexplored space, where a lane between two unexplored planets is refused. Every goal asked within a batch, in an
/// order that has the batch answer most of them from a search that found no way, gets the answer that a search of
/// its own gives, worked out by hand.
TEST_F(PathSearchTest, ABatchAnswersEveryGoalAsASearchOfItsOwnWould)
{
    Entity& start = CreateBody("PlanetTerran", {});
    Entity& near = CreateBody("PlanetTerran", {100000.0f, 0.0f, 0.0f});
    Entity& hostile = CreateBody("PlanetTerran", {200000.0f, 0.0f, 0.0f});
    Entity& beyond = CreateBody("PlanetTerran", {300000.0f, 0.0f, 0.0f});
    Entity& unknown1 = CreateBody("PlanetTerran", {0.0f, 100000.0f, 0.0f}, false);
    Entity& unknown2 = CreateBody("PlanetTerran", {0.0f, 200000.0f, 0.0f}, false);
    Connect(start, near);
    Connect(near, hostile);
    Connect(hostile, beyond);
    Connect(start, unknown1);
    Connect(unknown1, unknown2);
    SetPlanetOwner(hostile, 1);
    GetKnowledge(hostile, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 10.0f;

    const struct
    {
        Entity* goal;
        PathResult expected;
        std::vector<Entity*> path;
    } cases[] = {
        {&beyond, PathResult::Hostile, {}},
        {&hostile, PathResult::Found, {&near, &hostile}}, // the goal behind a lane refused only as hostile
        {&unknown2, PathResult::Hostile, {}},             // the weightiest refusal on the way, not the goal's own
        {&near, PathResult::Found, {&near}},
        {&unknown1, PathResult::Found, {&unknown1}},
    };
    PathQuery query = Between(start, beyond);
    query.avoidHostile = true;
    for (const auto& c : cases)
    {
        query.goal = c.goal;
        EXPECT_EQ(Find(query, path), c.expected) << "alone, to " << c.goal->GetID();
        EXPECT_EQ(path, c.path);
    }
    const OrbitBodyFindPathCache::Batch batch(GetGalaxy().GetPathCache());
    for (const auto& c : cases)
    {
        query.goal = c.goal;
        EXPECT_EQ(Find(query, path), c.expected) << "in the batch, to " << c.goal->GetID();
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(PathSearchTest, ABatchWeighsItsLanesAfreshAfterAnEarlierOneEnds)
{
    Entity& start = CreateBody("PlanetTerran", {});
    Entity& goal = CreateBody("PlanetTerran", {100000.0f, 0.0f, 0.0f});
    Connect(start, goal);
    OrbitBodyFindPathCache& cache = GetGalaxy().GetPathCache();
    PathQuery query = Between(start, goal);
    {
        const OrbitBodyFindPathCache::Batch batch(cache);
        EXPECT_EQ(Find(query, path), PathResult::Found);
    }
    goal.GetIOrbitBody()->SetAvailableHyperspaceNode(false);
    const OrbitBodyFindPathCache::Batch batch(cache);
    EXPECT_EQ(Find(query, path), PathResult::NoPath) << "a new batch";
}

TEST_F(PathSearchTest, AShipThatCannotMoveOrJumpIsRefusedUnlessItIsAlreadyThere)
{
    Entity& start = CreateBody("PlanetTerran", {});
    Entity& goal = CreateBody("PlanetTerran", {100000.0f, 0.0f, 0.0f});
    Connect(start, goal);
    Entity& constructor = CreateShip("FrigateTechConstructor", 0, {});
    Entity& frigate = CreateShip(frigateName, 0, {});
    auto& physics = const_cast<IShipPhysicsDefinition&>(frigate.GetIShipPhysics()->GetShipPhysicsDefinition());
    const IShipPhysicsDefinition kept = physics;
    physics.maxAccelerationLinear = 0.0f;
    physics.maxAccelerationStrafe = 0.0f;

    const struct
    {
        Entity* ship;
        Entity* goal;
        PathResult expected;
    } cases[] = {
        {&frigate, &goal, PathResult::CannotMove},
        {&constructor, &goal, PathResult::CannotHyperspace},
        {&frigate, &start, PathResult::Found},
        {&constructor, &start, PathResult::Found},
    };
    for (const auto& c : cases)
    {
        PathQuery query = Between(start, *c.goal);
        query.ship = c.ship;
        EXPECT_EQ(Find(query, path), c.expected);
        EXPECT_THAT(path, IsEmpty());
    }
    physics = kept;
}

/// A wormhole joins two wormhole planets 10 million units apart, each a lane from one end of the way.
TEST_F(PathSearchTest, AWormholeIsAWayOnlyOnceTravelled)
{
    Entity& start = CreateBody("PlanetTerran", {});
    Entity& mouth = CreateBody("PlanetWormhole", {100000.0f, 0.0f, 0.0f});
    Entity& exit = CreateBody("PlanetWormhole", {100000.0f, 0.0f, 10000000.0f});
    Entity& goal = CreateBody("PlanetTerran", {0.0f, 0.0f, 10000000.0f});
    Connect(start, mouth);
    Connect(exit, goal);
    Connect(mouth, exit, PlanetConnectionType::Wormhole);

    PathQuery query = Between(start, goal);
    EXPECT_EQ(Find(query, path), PathResult::NoPath);

    GetPlayerEntity(0).GetIPlayer()->travelledWormHoleConnections.PushBack(
        mouth.GetIOrbitBody()->FindWormholeConnection());
    EXPECT_EQ(Find(query, path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(&mouth, &exit, &goal));

    query.useWormholes = false;
    EXPECT_EQ(Find(query, path), PathResult::NoPath);
}

/// Only while caching is on, as within the galaxy's tick, are answers kept: until the tick changes, the same query
/// gets the first answer although the way has closed since.
TEST_F(PathSearchTest, AnswersAreKeptForTheRestOfTheTickOnlyWhileCachingIsOn)
{
    Entity& start = CreateBody("PlanetTerran", {});
    Entity& goal = CreateBody("PlanetTerran", {100000.0f, 0.0f, 0.0f});
    Connect(start, goal);
    const PathQuery query = Between(start, goal);
    OrbitBodyFindPathCache& cache = GetGalaxy().GetPathCache();
    IOrbitBody& goalBody = *goal.GetIOrbitBody();

    EXPECT_EQ(Find(query, path), PathResult::Found) << "not kept";
    goalBody.SetAvailableHyperspaceNode(false);
    cache.SetCachingEnabled(true);
    EXPECT_EQ(Find(query, path), PathResult::NoPath);

    goalBody.SetAvailableHyperspaceNode(true);
    EXPECT_EQ(Find(query, path), PathResult::NoPath) << "the kept answer";
    PathQuery avoiding = query;
    avoiding.avoidHostile = true;
    EXPECT_EQ(Find(avoiding, path), PathResult::Found) << "kept apart from those that avoid hostile bodies";
    PathQuery byHops = query;
    byHops.cost = PathCost::Hops;
    EXPECT_EQ(Find(byHops, path), PathResult::Found) << "only queries by travel time are kept";

    cache.SetCachingEnabled(false);
    RunTicks(1);
    cache.SetCachingEnabled(true);
    EXPECT_EQ(Find(query, path), PathResult::Found) << "a later tick";
    EXPECT_THAT(path, ElementsAre(&goal));
    cache.SetCachingEnabled(false);
}

/// A star with 250 planets about it, each a lane from the star and one to the goal beyond: the open set holds them
/// all at once.
TEST_F(PathSearchTest, TheOpenSetGrowsBeyondItsFirstRoom)
{
    Entity& start = CreateBody("StarYellow", {});
    Entity& goal = CreateBody("PlanetTerran", {0.0f, 0.0f, 2000000.0f});
    Entity* nearest = nullptr;
    for (int index = 0; index < 250; ++index)
    {
        Entity& planet = CreateBody("PlanetTerran", {float(index - 125) * 100000.0f, 0.0f, 1000000.0f});
        Connect(start, planet);
        Connect(planet, goal);
        if (index == 125)
            nearest = &planet;
    }
    EXPECT_EQ(Find(Between(start, goal), path), PathResult::Found);
    EXPECT_THAT(path, ElementsAre(nearest, &goal));
}

TEST_F(PathSearchTest, OnlyPirateRaidersAndRebelsMayPassUnexploredSpace)
{
    const struct
    {
        bool raider;
        bool rebel;
        bool requireExplored;
    } cases[] = {
        {false, false, true},
        {true, false, false},
        {false, true, false},
    };
    for (const auto& c : cases)
    {
        GetAI(0).SetPirateRaider(c.raider);
        GetAI(0).SetRebel(c.rebel);
        PathQuery query;
        query.player = &GetPlayerEntity(0);
        query.requireExplored = !c.requireExplored;
        query.SetRestrictedByPlayer();
        EXPECT_EQ(query.requireExplored, c.requireExplored) << c.raider << c.rebel;
    }

    PathQuery nobodys;
    nobodys.requireExplored = false;
    nobodys.SetRestrictedByPlayer();
    EXPECT_FALSE(nobodys.requireExplored) << "unchanged without a player";
}

} // namespace
} // namespace Velk
