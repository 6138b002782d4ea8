#pragma once

#include "engine/foundation/containers/List.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;

/// The answer of a path search between orbit bodies. Without a path it is the weightiest refusal met on the way.
enum class PathResult
{
    Found = 0,            ///< A path, empty when start and goal are one body.
    NoPath = 1,           ///< No path, or no start or goal.
    Unexplored = 2,       ///< A lane between two bodies that the player has not explored.
    NoGalaxyTravel = 3,   ///< A lane between two stars, without the research for it.
    Hostile = 4,          ///< A body where armed enemies were seen.
    NotTradePort = 5,     ///< A colonizable planet that is not one of the player's trade ports.
    CannotHyperspace = 6, ///< The ship has no drive.
    CannotMove = 7,       ///< The ship has no engines.
};

/// One remembered answer of the path search.
struct PathCacheItem
{
    PathResult result = PathResult::NoPath;
    EntityList path;
    Entity* goal = nullptr;
};

/// The answers of one tick to the searches of one player that start at one orbit body: without and with hostile
/// bodies avoided. The items of every body share one pool.
struct OrbitBodyPathCache
{
    using Items = PooledList<PathCacheItem, 10001>;

    int tick = -1;
    Items items[2];
};

} // namespace Velk
