#pragma once

#include "engine/foundation/containers/List.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// Every list of entity pointers of the simulation shares one pool of nodes: the budget of the whole galaxy.
using EntityList = PooledList<Entity*, 500000>;

/// Lists that only read the entities, and lists of numbers beside entities, each with a smaller pool of its own.
using ConstEntityList = PooledList<const Entity*, 9999, Entity>;
using EntityIntList = PooledList<int, 9999, Entity>;

/// Position from 0 as the walk from the front finds it; the end position gives the last index, so -1 only for an
/// empty list. Cursors into lists are saved and summed this way.
int GetIndexOf(const EntityList& list, EntityList::ConstIterator position);

/// The entity of a list that lies closest to another. The caller sets the distance to beat.
struct ClosestEntityFinder
{
    Entity* from = nullptr;
    bool isLessRadii = false; ///< Whether distances are measured between the entities' surfaces.
    float bestDistance = 0.0f;
    Entity* closest = nullptr;
};

/// Keeps the first entity of [first, last) that lies strictly closer than any before it and than the finder's
/// distance. Every entity must answer ISpatial.
ClosestEntityFinder FindClosestEntityInRange(EntityList::ConstIterator first, EntityList::ConstIterator last,
                                             ClosestEntityFinder finder);

/// The sum of the identifiers; an empty entry counts 0.
std::uint32_t CalculateCheckSumOfEntityList(const EntityList& list);

} // namespace Velk
