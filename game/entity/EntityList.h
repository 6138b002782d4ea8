#pragma once

#include "engine/foundation/containers/List.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// Every list of entity pointers of the simulation shares one pool of nodes: the budget of the whole galaxy.
using EntityList = PooledList<Entity*, 500000>;

/// Position from 0 as the walk from the front finds it; the end position gives the last index, so -1 only for an
/// empty list. Cursors into lists are saved and summed this way.
int GetIndexOf(const EntityList& list, EntityList::ConstIterator position);

/// The sum of the identifiers; an empty entry counts 0.
std::uint32_t CalculateCheckSumOfEntityList(const EntityList& list);

} // namespace Velk
