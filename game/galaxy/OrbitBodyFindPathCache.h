#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/OrbitBodyPathCacheItems.h"

#include <cstdint>
#include <span>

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
/// of its steps ask of the body, looked up once a search, and what a batch of searches keeps of the body.
struct PathSearchNode
{
    Entity* body = nullptr;
    IOrbitBody* orbitBody = nullptr;
    const GalaxyPosition* position = nullptr;
    int search = -1;
    PathSearchNode* parent = nullptr;
    float g = 0.0f;        ///< The cost from the start.
    float f = 0.0f;        ///< The cost from the start plus the estimate to the goal.
    float estimate = 0.0f; ///< The cost straight to the goal, once `hasEstimate`.
    bool hasEstimate = false;
    bool open = false;
    bool closed = false;
    bool isGoal = false; ///< One of the goals of a search for the fewest jumps.

    // Kept for the batch whose stamp they hold: the body's lanes; and whether the start that a batch knows to leave
    // goals unreached reaches this body, or refuses a lane to it only as hostile.
    int lanesStamp = -1;
    int firstLane = 0;
    int laneCount = 0;
    int reachStamp = -1;
    int hostileStamp = -1;
};

/// A way on from a body as a search's rules weigh it: the other end, the refusal of the lane with no goal in view,
/// and, where it is open, the cost of the step.
struct PathLane
{
    PathSearchNode* to = nullptr;
    PathResult refusal = PathResult::Found;
    float cost = 0.0f;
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

    /// While a batch lives, the searches share each body's lanes, with their refusals and costs, and a search that
    /// found no way tells which goals the same start cannot reach either. Whoever opens one changes nothing that a
    /// search reads until it ends: the bodies and their connections and buffs, the players' knowledge, research and
    /// relations, and the ships' speeds.
    class Batch
    {
    public:
        explicit Batch(OrbitBodyFindPathCache& cache);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        OrbitBodyFindPathCache& cache;
    };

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

    /// What the lanes kept in a batch were weighed for, the speeds by their bits.
    struct LaneRules
    {
        Entity* player = nullptr;
        PathCost cost = PathCost::TravelTime;
        bool usePhaseGates = false;
        bool useWormholes = false;
        bool requireExplored = false;
        bool requireGalaxyTravel = false;
        bool avoidHostile = false;
        bool tradePortPlanetsOnly = false;
        std::uint32_t laneSpeed = 0;
        std::uint32_t gateSpeed = 0;
        std::uint32_t shipSpeed = 0;

        bool operator==(const LaneRules&) const = default;
    };

    /// The start of the last search of the batch that found no way, and its answer: every goal that the same start
    /// neither reaches nor meets behind a hostile refusal gets the same one.
    struct Unreached
    {
        const Entity* start = nullptr;
        int batch = -1; ///< The stamp of the batch's lanes that it was found by.
        int flood = -1; ///< The stamp of the bodies that the start reaches, and of those refused only as hostile.
        PathResult result = PathResult::NoPath;
    };

    PathResult FindCachedPath(EntityList* path, const PathQuery& query, Entity& start, Entity& player);
    PathResult RunSearch(EntityList* path, const PathQuery& query, Entity& start);
    CostFactors GetCostFactors(const PathQuery& query, Entity* player) const;
    float GetCost(const PathQuery& query, const CostFactors& factors, const PathSearchNode& from,
                  const PathSearchNode& to, float step) const;
    /// The refusal of the lane from one body to the next; a goal, when given, is never refused as hostile.
    PathResult CheckLane(const PathQuery& query, Entity* player, Entity& from, Entity& to, const Entity* goal) const;
    void KeepLanesFor(const PathQuery& query, Entity* player, const CostFactors& factors);
    std::span<const PathLane> GetLanes(const PathQuery& query, Entity* player, const CostFactors& factors,
                                       PathSearchNode& node);
    void CollectLanes(const PathQuery& query, Entity* player, const CostFactors& factors, PathSearchNode& node,
                      DynamicVector<PathLane>& out);
    float GetEstimate(const PathQuery& query, const CostFactors& factors, PathSearchNode& node,
                      const PathSearchNode& goal) const;
    bool IsKnownUnreached(const Entity& start, Entity& goal) const;
    void KeepUnreached(const PathQuery& query, Entity* player, const CostFactors& factors, PathSearchNode& start,
                       PathResult result);
    void CollectNeighbours(const PathQuery& query, Entity* player, Entity& body, DynamicVector<Entity*>& out) const;
    PathSearchNode& Refresh(Entity& body);
    PathSearchNode& RefreshNode(PathSearchNode& node) const;

    // The open set: a binary min-heap on f.
    void PushOpen(PathSearchNode& node);
    PathSearchNode& PopOpen();
    void SiftUp(int index);

    Galaxy& galaxy;
    int searchCounter = -1;
    bool cachingEnabled = false;
    DynamicVector<PathSearchNode*> openSet; ///< Also the queue of a breadth-first search.
    DynamicVector<Entity*> neighbours;      ///< Of the node at hand, kept for their room.
    DynamicVector<PathLane> lanesHere;      ///< The lanes of the node at hand outside a batch.

    int batchDepth = 0;
    int batchStamp = -1;
    int floodStamp = -1;
    bool hasLaneRules = false;
    LaneRules laneRules;
    DynamicVector<PathLane> batchLanes; ///< Every body's lanes that the batch has met, each body's side by side.
    Unreached unreached;
};

} // namespace Velk
