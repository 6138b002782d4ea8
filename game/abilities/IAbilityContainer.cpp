/*
 * Creates an owner's ability entities in its galaxy, looks them up by slot and takes them out
 * again on destruction. Slot numbers follow the definition, so a slot whose name is unset or whose
 * entity cannot be made stays null, and later slots do not move up.
 */
#include "game/abilities/IAbilityContainer.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{
namespace
{

// Dereferences the ability part untested, so it may be called only on an entity that has one.
Entity* OwnerOf(Entity& ability)
{
    return ability.GetIAbility()->GetOwner();
}

/// A unit's abilities are its own, each in one slot: a unit takes its abilities out of the galaxy as it leaves, so one
/// that another unit's slots held too would stay there once it is gone.
constexpr EntityKind slottedAbility{
    .name = "unit's ability", .feature = EntityInterface::IAbility, .listerOf = &OwnerOf};

} // namespace

IAbilityContainer::~IAbilityContainer()
{
    Galaxy* galaxy = owner.GetGalaxy();
    for (Entity*& ability : abilities)
    {
        // Without a galaxy there is nothing to remove from, and the slots are only cleared.
        if (ability && galaxy)
            galaxy->RemoveEntity(*ability);
        ability = nullptr;
    }
}

void IAbilityContainer::CreateAbilities(bool raiseIntrinsic)
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;

    for (int slot = 0; slot < slotCount; ++slot)
    {
        const EntityDefName& name = definition.abilities[slot];
        if (!name.IsSet())
            continue;
        Entity* entity = galaxy->CreateEntity(name);
        if (!entity)
            continue;
        IAbility* ability = entity->GetIAbility();
        if (!ability)
        {
            // The galaxy already holds the entity, and no slot will, so the destructor could not
            // remove it later.
            galaxy->RemoveEntity(*entity);
            continue;
        }

        ability->SetOwner(&owner);
        if (raiseIntrinsic && ability->GetDefinition().levelSourceType == LevelSourceType::Intrinsic)
            ability->RaiseLevel();
        abilities[slot] = entity;
    }
}

int IAbilityContainer::FindAbilityIndex(const EntityDefName& abilityDefName) const
{
    // If two slots hold the same definition, the lower slot is found.
    for (int slot = 0; slot < slotCount; ++slot)
        if (abilities[slot] && abilities[slot]->GetDefinition().GetName() == abilityDefName)
            return slot;
    return -1;
}

IAbility* IAbilityContainer::FindAbilityPart(int slot) const
{
    // The range test comes before the array is read, so a result of FindAbilityIndex can be passed
    // in unchecked.
    if (slot < 0 || slot >= slotCount || !abilities[slot])
        return nullptr;
    return abilities[slot]->GetIAbility();
}

void IAbilityContainer::DescribeState(Fields& fields)
{
    ArchivableEntityPtrArray abilityIDs(abilities, slottedAbility);
    fields("abilities", abilityIDs);
}

} // namespace Velk
