/*
 * Finds the ability that a constructor uses on a module, and describes the link to its planet. The
 * search knows the ability by its data, a target constraint and what its buff does, not by a name,
 * and goes from ability to action to buff definition.
 */
#include "game/units/ships/IModuleConstructor.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffDef.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The action's buff applies a buff to the one who carries it.
bool AppliesBuffToCarrier(const BuffInstantAction& action)
{
    Entity* buff = EntitySystem::Get().ResolveDefName(action.buffType, -1);
    const IBuff* part = buff ? buff->GetIBuff() : nullptr;
    // A buff type that resolves to no entity and an entity without a buff part both count as no
    // match.
    if (!part)
        return false;
    return std::ranges::any_of(part->GetDefinition().instantActions, [](const BuffInstantAction& applied) {
        return applied.type == BuffInstantActionType::ApplyTargettedBuffToSelfNoFilterNoRange;
    });
}

bool IsModuleConstructionAbility(const IAbility& ability)
{
    const BuffInstantAction& action = ability.GetDefinition().action;
    // The constraint is tested first, so the buff is resolved only for abilities that have it.
    return std::ranges::find(action.targetFilter.constraints, TargetConstraintType::NotActivelyBeingConstructed) !=
               action.targetFilter.constraints.end() &&
           AppliesBuffToCarrier(action);
}

} // namespace

void IModuleConstructor::DescribeState(Fields& fields)
{
    fields("planet", ArchivableEntityPtr(planet, EntityKinds::planet));
}

bool IsModuleConstructor(Entity& entity)
{
    const IModuleConstructor* constructor = entity.GetIModuleConstructor();
    return constructor && constructor->IsModuleConstructor();
}

Entity* GetModuleConstructionAbility(Entity& entity)
{
    const IAbilityContainer* container = entity.GetIAbilityContainer();
    if (!IsModuleConstructor(entity) || !container)
        return nullptr;
    Entity* found = nullptr;
    // The loop runs on after a match so that the last one wins: with matches in slots 0 and 2,
    // slot 2's is returned. Empty slots are skipped.
    for (Entity* ability : container->GetAbilities())
    {
        const IAbility* part = ability ? ability->GetIAbility() : nullptr;
        if (part && IsModuleConstructionAbility(*part))
            found = ability;
    }
    return found;
}

} // namespace Velk
