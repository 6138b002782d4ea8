#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;
class IRender;
class LeavingEntities;

/// Every entity that has a place in space, in order of arrival. On every tick, first of all passes, each records its
/// render snapshot on the ticks that end its period. A dead entity stays, and is still drawn, until the galaxy destroys
/// it. Not saved: a load adds the entities again.
class SpatialSystem final : public GalaxyPass
{
public:
    /// An entity without ISpatial is not taken.
    void AddEntity(Entity& entity);

    /// Nothing for an entity that is not in the list.
    void RemoveEntity(Entity& entity);

    /// The entities of the wave, which have left, are in no list: one walk of each list for the whole wave.
    void ForgetLeavingEntities(const LeavingEntities& leaving);

    /// When the galaxy ends, before every entity leaves: the lists are empty.
    void LetGoOfAllEntities();

    void Update(int tick);

    void RunPass(GalaxyTickStep, int tick, float) override { Update(tick); }

    const EntityList& GetEntities() const { return entities; }

private:
    DynamicVector<IRender*>& GetRendersOfPeriod(const IRender& render);

    EntityList entities;

    /// The render parts of the entities, by the period of their snapshots, so that a tick walks only those whose
    /// period it ends. Each snapshot concerns its own entity alone, so the order of the walk does not matter.
    DynamicVector<IRender*> fastRenders;
    DynamicVector<IRender*> slowRenders;
};

} // namespace Velk
