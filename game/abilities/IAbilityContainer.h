#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class EntityDefName;
class Fields;
class IAbility;

/// The abilities of a ship, planet, module or star: one Ability entity for each named slot of its definition, made
/// when the owner is built or set up, and removed from the galaxy with the owner.
class IAbilityContainer
{
public:
    static constexpr int slotCount = IAbilityContainerDefinition::slotCount;

    IAbilityContainer(Entity& owner, const IAbilityContainerDefinition& definition)
        : owner(owner), definition(definition)
    {}
    IAbilityContainer(const IAbilityContainer&) = delete;
    IAbilityContainer& operator=(const IAbilityContainer&) = delete;
    virtual ~IAbilityContainer();

    /// Makes the Ability entities of the named slots in the owner's galaxy, owned by the owner. With `raiseIntrinsic`
    /// an ability whose level is its own starts learnt, at level 0.
    void CreateAbilities(bool raiseIntrinsic);

    const IAbilityContainerDefinition& GetAbilityContainerDefinition() const { return definition; }

    /// The slot whose ability has the definition, or -1.
    int FindAbilityIndex(const EntityDefName& abilityDefName) const;

    /// Null for an empty slot.
    Entity* GetAbility(int slot) const { return abilities[slot]; }

    /// The ability part of the slot; null for an empty slot and for a number that is no slot, such as -1.
    IAbility* FindAbilityPart(int slot) const;
    const FixedArray<Entity*, slotCount>& GetAbilities() const { return abilities; }

    /// "abilities": the identifier of every slot, -1 for an empty one.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IAbilityContainerDefinition& definition;
    FixedArray<Entity*, slotCount> abilities = {};
};

} // namespace Velk
