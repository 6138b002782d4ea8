#pragma once

#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;
class Galaxy;
class LeavingEntities;

/// The galaxy's abilities and antimatter pools: the ability pass cools down every Ability entity and runs the passive
/// ones, the antimatter pass restores every pool that counts as one.
class AbilitySystem final : public GalaxyPass
{
public:
    explicit AbilitySystem(Galaxy& galaxy) : galaxy(galaxy) {}
    AbilitySystem(const AbilitySystem&) = delete;
    AbilitySystem& operator=(const AbilitySystem&) = delete;

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// Every Ability entity, in the galaxy's order.
    void UpdateAbilities(float dt);

    /// Every pool in the list, in the order in which they joined.
    void UpdateAntiMatterPools(float dt);

    /// An entity with a pool whose base maximum is above 0, alive when it joins.
    void AddAntiMatterPool(Entity& entity);
    void RemoveAntiMatterPool(Entity& entity);

    /// A spatial entity that leaves is no ability's target any more.
    void ClearAbilityReferences(Entity& entity);

    /// The same for the spatial entities of a wave that leaves together, in one walk of the abilities.
    void ForgetLeavingEntities(const LeavingEntities& leaving);

    const EntityList& GetAntiMatterPools() const { return antiMatterPools; }

private:
    Galaxy& galaxy;
    EntityList antiMatterPools;
};

} // namespace Velk
