/*
 * Walks entity lists to find an index, a nearest entity or a check sum. The nearest-entity search
 * keeps its state in the finder, taken and returned by value, so the result of one range can be
 * passed on to a second and keep the best so far.
 */
#include "game/entity/EntityList.h"

#include "game/entity/Entity.h"
#include "game/entity/SpatialHelpers.h"

namespace Velk
{

int GetIndexOf(const EntityList& list, EntityList::ConstIterator position)
{
    int index = -1;
    for (auto walk = list.begin(); walk != list.end(); ++walk)
    {
        ++index;
        if (walk == position)
            return index;
    }
    return index;
}

ClosestEntityFinder FindClosestEntityInRange(EntityList::ConstIterator first, EntityList::ConstIterator last,
                                             ClosestEntityFinder finder)
{
    for (; first != last; ++first)
    {
        const float distance = GetDistanceBetweenEntities(finder.isLessRadii, *finder.from, **first);
        if (distance < finder.bestDistance)
        {
            finder.bestDistance = distance;
            finder.closest = *first;
        }
    }
    return finder;
}

std::uint32_t CalculateCheckSumOfEntityList(const EntityList& list)
{
    // Unsigned, so a large sum wraps around, and the order of the entries does not change it.
    std::uint32_t sum = 0;
    for (const Entity* entity : list)
        sum += entity ? std::uint32_t(entity->GetID()) : 0;
    return sum;
}

} // namespace Velk
