/*
 * Tracks which entities carry buffs and which received new ones in the current tick. One step
 * updates the carried buffs, and another activates the new ones and empties their list. When an
 * entity leaves, the references to it are cleared from the buffs first, and only then does its own
 * container go.
 */
#include "game/galaxy/systems/BuffContainers.h"

#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/LeavingEntities.h"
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

namespace
{

/// Buffs refer to who spawned them and what they aim at: containers and cannon shells.
bool IsReferencedByBuffs(Entity& entity)
{
    return entity.GetIBuffContainer() || entity.Answers(EntityInterface::ICannonShell);
}

} // namespace

void BuffContainers::RemoveBuffReferences(Entity& entity, bool full, bool isSwept)
{
    if (IBuff* buff = entity.GetIBuff(); buff && buff->owner)
        if (IBuffContainer* container = buff->owner->GetIBuffContainer())
            container->RemoveBuffFromLists(entity);

    IBuffContainer* leaving = entity.GetIBuffContainer();
    // A leaving container is still listed at this point, so its own buffs forget it too.
    if (!isSwept && IsReferencedByBuffs(entity))
        for (Entity* carrier : buffContainers)
            carrier->GetIBuffContainer()->ClearEntityReferences(entity);

    if (full && leaving)
    {
        leaving->DetachAllBuffs();
        buffContainers.Remove(&entity);
        // A carrier is listed once per buff applied, so three new buffs mean three entries. All of
        // them must go, or `ActivateNewBuffs` would reach an entity that has left.
        containersWithNewBuffs.RemoveIf([&](Entity* carrier) { return carrier == &entity; });
    }
}

void BuffContainers::ForgetLeavingEntities(const LeavingEntities& leaving)
{
    // A container that leaves is still listed when it forgets itself.
    const auto references = [](Entity& carrier, auto reference) {
        for (Entity* buff : carrier.GetIBuffContainer()->GetBuffs())
        {
            // Each entity that a buff refers to is reported here, so a new reference in `IBuff`
            // needs a line of its own for the sweep to see it.
            const IBuff& state = *buff->GetIBuff();
            reference(state.firstSpawner);
            reference(state.lastSpawner);
            reference(state.target);
        }
    };
    leaving.SweepHolders(buffContainers, true, references, IsReferencedByBuffs, [](Entity& carrier, Entity& entity) {
        carrier.GetIBuffContainer()->ClearEntityReferences(entity);
    });
}

void BuffContainers::LetGoOfAllEntities()
{
    // References go before the lists, which are the way to reach the carriers.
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
    // Dead carriers are not skipped here, and one with several entries is called once for each.
    for (Entity* entity : containersWithNewBuffs)
        entity->GetIBuffContainer()->ActivateNewBuffs();
    containersWithNewBuffs.Clear();
}

} // namespace Velk
