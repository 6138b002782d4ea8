#include "game/galaxy/systems/SpatialSystem.h"

#include "game/entity/Entity.h"
#include "game/entity/IRender.h"

namespace Velk
{

void SpatialSystem::AddEntity(Entity& entity)
{
    if (entity.GetISpatial())
        entities.PushBack(&entity);
}

void SpatialSystem::RemoveEntity(Entity& entity)
{
    if (entity.GetISpatial())
        entities.Remove(&entity);
}

void SpatialSystem::Update(int tick)
{
    if (!IRender::IsSnapshotTick(tick))
        return;
    for (Entity* entity : entities)
        if (IRender* render = entity->GetIRender())
            render->UpdateInterpolation(tick);
}

} // namespace Velk
