/*
 * Shuffles, filters and sorts the entity lists that the computer players plan with. The shuffles
 * draw from the stream they are given, one pick for each item, and the other operations draw
 * nothing. The sorts work in place and leave ties in their incoming order, so the order of the
 * input is part of the result.
 */
#include "game/ai/player/AIListOperations.h"

#include "engine/foundation/containers/List.h"
#include "engine/foundation/math/RandomStream.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/SpatialHelpers.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"

namespace Velk
{
namespace
{

// The modulus of WrapStyleIndex, whose results run from 0 to one less than this.
constexpr int styleCount = 5;

/// An entity with its distance from the reference of a sort.
struct RankedEntity
{
    float distance = 0.0f;
    Entity* entity = nullptr;
};

/// Room for the orbit bodies of a large galaxy at once; a longer list takes the rest from the heap.
using RankedEntityList = PooledList<RankedEntity, 1024>;

// Works on a copy, so the caller's items stay as they are. Three items draw with counts 3, 2 and
// 1. The result has the type of the input and takes exactly its items, so it cannot outgrow its
// capacity.
template<class Items>
Items Permute(RandomStream& stream, const Items& items)
{
    Items remaining = items;
    Items permuted;
    while (!remaining.IsEmpty())
    {
        const int index = GetRandomIndex(remaining.GetCount(), stream);
        permuted.PushBack(remaining[index]);
        remaining.RemoveAt(index);
    }
    return permuted;
}

// Goes by the owner of each module, not of the planet. Dead modules are passed over, and an entity
// that is no planet or has no children part gives false.
bool HasPlayerModule(Entity& planet, int playerIndex, bool mustWork)
{
    const IParent* parent = planet.GetIParent();
    if (!planet.GetIPlanet() || !parent)
        return false;
    for (Entity* child : parent->GetChildren())
    {
        const IPlanetModule* module = child->GetIPlanetModule();
        if (module && GetOwnerPlayerIndex(child) == playerIndex && !IsEntityDead(*child) &&
            (!mustWork || module->IsWorking()))
            return true;
    }
    return false;
}

} // namespace

void ShuffleEntityList(RandomStream& stream, EntityList& list)
{
    EntityList remaining;
    // Splicing empties the caller's list, which the loop then refills. Appending to it without
    // this step would duplicate the entities.
    remaining.Splice(remaining.end(), list);
    while (!remaining.IsEmpty())
    {
        auto picked = remaining.begin();
        std::advance(picked, GetRandomIndex(remaining.GetCount(), stream));
        list.PushBack(*picked);
        remaining.Erase(picked);
    }
}

FixedVector<int, 6> GetRandomPermutation(RandomStream& stream, const FixedVector<int, 6>& items)
{
    return Permute(stream, items);
}

FixedVector<int, 15> GetRandomPermutation(RandomStream& stream, const FixedVector<int, 15>& items)
{
    return Permute(stream, items);
}

// The range must not belong to the output list, as the appended planets would join the walk.
void CollectPlanetsWithPlayerModules(EntityList::ConstIterator first, EntityList::ConstIterator end, EntityList& out,
                                     int playerIndex, bool mustWork)
{
    for (auto entity = first; entity != end; ++entity)
        if (HasPlayerModule(**entity, playerIndex, mustWork))
            out.PushBack(*entity);
}

void SortMissionsByPriority(EntityList& missions)
{
    missions.Sort([](Entity* a, Entity* b) { return IsMissionBefore(*a, *b); });
}

void SortTargetsForPlanning(EntityList& targets, int playerIndex, MissionAttackType kind)
{
    // Capturing by reference is enough because the comparison is used only until the sort returns.
    targets.Sort([&](Entity* a, Entity* b) { return CompareMissionTargets(playerIndex, kind, a, b); });
}

void SortEntitiesByDistance(EntityList& entities, Entity& reference)
{
    // Each distance is worked out once, not at each comparison: the merge sort makes the same comparisons of the same
    // values, and so gives the same order.
    RankedEntityList ranked;
    for (Entity* entity : entities)
        ranked.PushBack({GetDistanceBetweenEntities(true, reference, *entity), entity});
    ranked.Sort([](const RankedEntity& a, const RankedEntity& b) { return a.distance < b.distance; });
    auto sorted = ranked.begin();
    // Only the pointers are written back, in list order. Both lists have the same length, so the
    // second iterator cannot run past its end. Distances 30, 10 and 10 give the second, third and
    // first entity.
    for (Entity*& entity : entities)
        entity = (sorted++)->entity;
}

int WrapStyleIndex(int a, int b)
{
    const int wrapped = (a + b) % styleCount;
    // The remainder takes the sign of the sum in C++: 1 and -3 give -2, which becomes 3, while 4
    // and 3 give 2 directly.
    return wrapped < 0 ? wrapped + styleCount : wrapped;
}

} // namespace Velk
