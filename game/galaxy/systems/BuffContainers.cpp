#include "game/galaxy/systems/BuffContainers.h"

#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/units/combat/IDamage.h"

namespace Velk
{

void BuffContainers::RunPass(GalaxyTickStep step, int /*tick*/, float dt)
{
    if (step == GalaxyTickStep::BuffContainers)
        UpdateBuffContainers(dt);
    else if (step == GalaxyTickStep::ActivateNewBuffs)
        ActivateNewBuffs();
}

void BuffContainers::AddEntity(Entity& entity)
{
    if (entity.GetIBuffContainer() && !IsEntityDead(entity))
        buffContainers.PushBack(&entity);
}

void BuffContainers::RemoveBuffReferences(Entity& entity, bool full)
{
    if (IBuff* buff = entity.GetIBuff(); buff && buff->owner)
        if (IBuffContainer* container = buff->owner->GetIBuffContainer())
            container->RemoveBuffFromLists(entity);

    IBuffContainer* leaving = entity.GetIBuffContainer();
    if (leaving || entity.Answers(EntityInterface::ICannonShell))
        for (Entity* carrier : buffContainers)
            carrier->GetIBuffContainer()->ClearEntityReferences(entity);

    if (full && leaving)
    {
        leaving->DetachAllBuffs();
        buffContainers.Remove(&entity);
        containersWithNewBuffs.RemoveIf([&](Entity* carrier) { return carrier == &entity; });
    }
}

void BuffContainers::LetGoOfAllEntities()
{
    for (Entity* carrier : buffContainers)
        carrier->GetIBuffContainer()->ClearAllEntityReferences();
    buffContainers.Clear();
    containersWithNewBuffs.Clear();
}

void BuffContainers::UpdateBuffContainers(float dt)
{
    for (Entity* entity : buffContainers)
        if (!IsEntityDead(*entity))
            entity->GetIBuffContainer()->UpdateBuffs(dt);
}

void BuffContainers::ActivateNewBuffs()
{
    for (Entity* entity : containersWithNewBuffs)
        entity->GetIBuffContainer()->ActivateNewBuffs();
    containersWithNewBuffs.Clear();
}

} // namespace Velk
