/*
 * Holds the entities that have a spatial part and files their render parts in two lists by
 * snapshot period, so that a tick walks just the lists whose period it ends. Removing repeats the
 * test and the list choice made on adding, so an entity's parts and its render's period must stay
 * the same in between.
 */
#include "game/galaxy/systems/SpatialSystem.h"

#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/LeavingEntities.h"

namespace Velk
{

void SpatialSystem::AddEntity(Entity& entity)
{
    if (!entity.GetISpatial())
        return;
    entities.PushBack(&entity);
    if (IRender* render = entity.GetIRender())
        GetRendersOfPeriod(*render).PushBack(render);
}

void SpatialSystem::RemoveEntity(Entity& entity)
{
    if (!entity.GetISpatial())
        return;
    entities.Remove(&entity);
    if (IRender* render = entity.GetIRender())
        GetRendersOfPeriod(*render).Remove(render);
}

void SpatialSystem::ForgetLeavingEntities(const LeavingEntities& leaving)
{
    entities.RemoveIf([&](const Entity* entity) { return leaving.Contains(*entity); });
    // Each held render is asked for its entity, so the render parts must still exist when the wave
    // is forgotten.
    const auto isLeaving = [&](const IRender* render) { return leaving.Contains(render->GetEntity()); };
    fastRenders.RemoveIf(isLeaving);
    slowRenders.RemoveIf(isLeaving);
}

void SpatialSystem::LetGoOfAllEntities()
{
    entities.Clear();
    fastRenders.Clear();
    slowRenders.Clear();
}

void SpatialSystem::Update(int tick)
{
    // Tick 0 ends both periods, since 0 % n is 0.
    if (tick % IRender::fastPeriodTicks == 0)
        for (IRender* render : fastRenders)
            render->UpdateInterpolationAtBoundary(tick);
    if (tick % IRender::slowPeriodTicks == 0)
        for (IRender* render : slowRenders)
            render->UpdateInterpolationAtBoundary(tick);
}

DynamicVector<IRender*>& SpatialSystem::GetRendersOfPeriod(const IRender& render)
{
    // Any period other than the fast one counts as slow.
    return render.GetPeriodTicks() == IRender::fastPeriodTicks ? fastRenders : slowRenders;
}

} // namespace Velk
