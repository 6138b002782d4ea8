/*
 * Runs two separate passes, one over the galaxy's own list of abilities and one over a list of
 * antimatter pools that is kept here. Entities with a pool join and leave that list explicitly.
 * When a spatial entity leaves the galaxy, the abilities drop it as their target, either one
 * entity at a time or for a whole wave.
 */
#include "game/galaxy/systems/AbilitySystem.h"

#include "game/abilities/IAbility.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/entity/LeavingEntities.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/combat/IDamage.h"

namespace Velk
{

void AbilitySystem::RunPass(GalaxyTickStep step, int /*tick*/, float dt)
{
    if (step == GalaxyTickStep::Abilities)
        UpdateAbilities(dt);
    else if (step == GalaxyTickStep::AntiMatterPools)
        UpdateAntiMatterPools(dt);
}

void AbilitySystem::UpdateAbilities(float dt)
{
    for (Entity* entity : galaxy.GetEntities(EntityType::Ability))
        if (IAbility* ability = entity->GetIAbility())
            ability->Update(dt);
}

void AbilitySystem::UpdateAntiMatterPools(float dt)
{
    // Being alive is tested only on joining, so a pool whose entity dies is updated until it is
    // removed.
    for (Entity* entity : antiMatterPools)
        entity->GetIAntiMatterPool()->Update(dt);
}

void AbilitySystem::AddAntiMatterPool(Entity& entity)
{
    if (HasAntiMatterPool(entity) && !IsEntityDead(entity))
        antiMatterPools.PushBack(&entity);
}

void AbilitySystem::RemoveAntiMatterPool(Entity& entity)
{
    // Whatever its maximum has become since it joined.
    if (entity.GetIAntiMatterPool())
        antiMatterPools.Remove(&entity);
}

void AbilitySystem::ClearAbilityReferences(Entity& entity)
{
    // Must agree with `isSpatial` in `ForgetLeavingEntities`, or the two ways of leaving would
    // clear different targets.
    if (!entity.GetISpatial())
        return;
    for (Entity* abilityEntity : galaxy.GetEntities(EntityType::Ability))
        if (IAbility* ability = abilityEntity->GetIAbility())
            ability->ForgetTarget(entity);
}

void AbilitySystem::ForgetLeavingEntities(const LeavingEntities& leaving)
{
    // An ability that leaves is no longer listed when it forgets.
    const auto references = [](Entity& abilityEntity, auto reference) {
        if (const IAbility* ability = abilityEntity.GetIAbility())
            reference(ability->GetTarget());
    };
    const auto isSpatial = [](Entity& entity) { return entity.GetISpatial() != nullptr; };
    // One walk serves the whole wave: with 30 leaving entities and 200 abilities, separate calls
    // of `ClearAbilityReferences` would make 6000 visits.
    leaving.SweepHolders(
        galaxy.GetEntities(EntityType::Ability), false, references, isSpatial,
        [](Entity& abilityEntity, Entity& entity) { abilityEntity.GetIAbility()->ForgetTarget(entity); });
}

} // namespace Velk
