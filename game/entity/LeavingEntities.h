#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/entity/EntityList.h"

#include <limits>

namespace Velk
{

class Entity;

/// The entities that leave the galaxy together in one wave of its flush, each with its place in the wave, found by
/// identifier in logarithmic time. With it a list that refers to them is swept once for the whole wave, rather than
/// searched whole for each entity that leaves.
class LeavingEntities
{
public:
    /// The wave, in its order. False, with nothing gathered, when one of its entities has no identifier or shares
    /// one with another: such a wave leaves entity by entity.
    bool Gather(const EntityList& wave);

    void Clear() { places.Clear(); }
    bool IsEmpty() const { return places.IsEmpty(); }

    /// The entity's place in the wave, or -1 when it does not leave in it.
    int FindPlace(const Entity& entity) const;
    bool Contains(const Entity& entity) const { return FindPlace(entity) >= 0; }

    /// Calls `forget` once for each leaving entity that `references` names and `isSwept` accepts (given the entity
    /// and its place), in the order in which the wave lists them: the order in which the entities would have left one
    /// by one. `references` calls the function it is given with each entity that a holder refers to, null or
    /// repeated as they come.
    template<class References, class IsSwept, class Forget>
    void ForgetInWaveOrder(References references, IsSwept isSwept, Forget forget) const
    {
        selection.Clear();
        references([&](Entity* entity) {
            const int place = entity ? FindPlace(*entity) : -1;
            if (place >= 0 && isSwept(*entity, place))
                AddSelected(place, *entity);
        });
        for (const Selected& selected : selection)
            forget(*selected.entity);
    }

    /// Each holder of the list forgets the wave's entities that it names and that `canBeNamed` accepts, each in the
    /// wave's order: all of them, or, for a holder that leaves in the wave itself, those before it, and itself too when
    /// it was still listed as it forgot itself (`forgetsItself`). `references(holder, reference)` names what the
    /// holder refers to; `forget(holder, entity)` is what it does for one entity that leaves.
    template<class References, class CanBeNamed, class Forget>
    void SweepHolders(const EntityList& holders, bool forgetsItself, References references, CanBeNamed canBeNamed,
                      Forget forget) const
    {
        for (Entity* holder : holders)
        {
            const int ownPlace = FindPlace(*holder);
            const int lastPlace = ownPlace < 0 ? std::numeric_limits<int>::max() : ownPlace - (forgetsItself ? 0 : 1);
            ForgetInWaveOrder([&](auto reference) { references(*holder, reference); },
                              [&](Entity& entity, int place) { return place <= lastPlace && canBeNamed(entity); },
                              [&](Entity& entity) { forget(*holder, entity); });
        }
    }

private:
    struct Place
    {
        int id = -1;
        int place = -1;
    };

    struct Selected
    {
        int place = -1;
        Entity* entity = nullptr;
    };

    /// Keeps the selection in the order of the wave, each entity once.
    void AddSelected(int place, Entity& entity) const;

    DynamicVector<Place> places; ///< By identifier.
    /// Of one holder at a time: the galaxy sweeps its lists one after another, and forgetting starts no sweep.
    mutable DynamicVector<Selected> selection;
};

} // namespace Velk
