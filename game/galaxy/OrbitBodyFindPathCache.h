#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/OrbitBodyPathCacheItems.h"

namespace Velk
{

class Entity;
class Galaxy;
struct GalaxyPosition;
class IOrbitBody;

/// How a path's steps are weighed.
enum class PathCost
{
    Hops = 0,
    Distance = 1,
    TravelTime = 2,
};

/// What a path search is asked.
struct PathQuery
{
    /// Whether bodies that the player has not explored may be passed: only a pirate raider or a rebel may. Unchanged
    /// without a player.
    void SetRestrictedByPlayer();

    /// The given player, else the ship's owner; null without either.
    Entity* GetPlayer() const;

    Entity* start = nullptr; ///< Null: the ship's effective orbit body, where its jump under way ends.
    Entity* goal = nullptr;
    Entity* ship = nullptr;
    Entity* player = nullptr; ///< Null: the ship's owner.
    PathCost cost = PathCost::TravelTime;
    bool usePhaseGates = true;
    bool useWormholes = true;
    bool requireExplored = true;
    bool requireGalaxyTravel = true;
    bool avoidHostile = false;
    bool tradePortPlanetsOnly = false;
    bool retryWithoutAvoidance = false; ///< A search refused by hostile bodies is made again without avoiding them.
};

/// The search state that each orbit body carries, valid for the search whose number it holds, with what the costs
/// of its steps ask of the body, looked up once a search.
struct PathSearchNode
{
    Entity* body = nullptr;
    IOrbitBody* orbitBody = nullptr;
    const GalaxyPosition* position = nullptr;
    int search = -1;
    PathSearchNode* parent = nullptr;
    float g = 0.0f; ///< The cost from the start.
    float f = 0.0f; ///< The cost from the start plus the estimate to the goal.
    bool open = false;
    bool closed = false;
    bool isGoal = false; ///< One of the goals of a search for the fewest jumps.
};

/// The cheapest sequence of orbit bodies from a start to a goal, by phase lanes, travelled wormholes and phase gates,
/// for a ship or a player: an A* search whose nodes live in the orbit bodies. Answers given inside the galaxy's tick
/// are remembered per start body, player and goal until the tick ends. Nothing of it is saved.
class OrbitBodyFindPathCache
{
public:
    explicit OrbitBodyFindPathCache(Galaxy& galaxy) : galaxy(galaxy) {}

    /// Set by the galaxy for the span of its tick, its flushes included.
    void SetCachingEnabled(bool enabled) { cachingEnabled = enabled; }
    bool IsCachingEnabled() const { return cachingEnabled; }

    /// `path`, when given, receives the bodies after the start up to the goal.
    PathResult FindPath(EntityList* path, const PathQuery& query);

    /// The same without the cache.
    PathResult Search(EntityList* path, const PathQuery& query);

    /// The fewest jumps from any of the starts to any of the goals, each lane, wormhole or gate one jump, by the
    /// query's rules for its player and without a ship: what the cheapest of the searches by hops from each start to
    /// each goal would count, in one breadth-first search. -1 when no goal is reached.
    int CountFewestJumps(const PathQuery& query, const EntityList& starts, const EntityList& goals);

private:
    /// The speeds by which a query's player weighs travel time.
    struct CostFactors
    {
        float laneSpeed = 1.0f;
        float gateSpeed = 1.0f;
        float shipSpeed = 1.0f;
    };

    PathResult FindCachedPath(EntityList* path, const PathQuery& query, Entity& start, Entity& player);
    PathResult RunSearch(EntityList* path, const PathQuery& query, Entity& start);
    CostFactors GetCostFactors(const PathQuery& query, Entity* player) const;
    float GetCost(const PathQuery& query, const CostFactors& factors, const PathSearchNode& from,
                  const PathSearchNode& to, float step) const;
    PathResult CheckLane(const PathQuery& query, Entity* player, Entity& from, Entity& to) const;
    void CollectNeighbours(const PathQuery& query, Entity* player, Entity& body, DynamicVector<Entity*>& out) const;
    PathSearchNode& Refresh(Entity& body);

    // The open set: a binary min-heap on f.
    void PushOpen(PathSearchNode& node);
    PathSearchNode& PopOpen();
    void SiftUp(int index);

    Galaxy& galaxy;
    int searchCounter = -1;
    bool cachingEnabled = false;
    DynamicVector<PathSearchNode*> openSet; ///< Also the queue of a breadth-first search.
    DynamicVector<Entity*> neighbours;      ///< Of the node at hand, kept for their room.
};

} // namespace Velk
