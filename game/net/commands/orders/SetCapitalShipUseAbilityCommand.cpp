/*
 * Turns a request to use an ability into an order on the user. Execution narrows step by step,
 * from the entity and the sender's right to it to the ability's own entity, and stops silently at
 * the first thing it cannot find. The ability's action type then decides whether a target is
 * needed and how the order is queued.
 */
#include "game/net/commands/orders/SetCapitalShipUseAbilityCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/buffs/records/BuffInstantActionType.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void SetCapitalShipUseAbilityCommand::Describe(Fields& fields)
{
    fields("TargetterID", targetterID);
    fields("TargetID", targetID);
    fields("abilityType", abilityType);
    fields("m_stopAllOrders", stopAllOrders);
}

void SetCapitalShipUseAbilityCommand::Execute(CommandSystem& commands)
{
    const Galaxy* galaxy = commands.GetGalaxy();
    Entity* user = FindCommandEntity(galaxy, targetterID);
    if (!user || !user->GetIAbilityContainer() || !user->GetIOrder())
        return;
    // An orbit body's abilities serve whoever may use them, which the ability itself decides.
    if (!user->GetIOrbitBody() && !IsOwnedBySender(*user))
        return;

    const IAbilityContainer& abilities = *user->GetIAbilityContainer();
    const int index = abilities.FindAbilityIndex(abilityType);
    Entity* abilityEntity = index >= 0 ? abilities.GetAbility(index) : nullptr;
    const IAbility* ability = abilityEntity ? abilityEntity->GetIAbility() : nullptr;
    if (!ability)
        return;

    IOrder& order = *user->GetIOrder();
    // The ability's own data picks the branch, not the command's target id, so an id sent along
    // with an untargeted ability is ignored.
    if (GetBuffInstantActionTargetType(ability->GetAction().type) == BuffInstantActionTargetType::SingleTarget)
    {
        Entity* target = FindCommandEntity(galaxy, targetID);
        if (!target || !target->GetISpatial())
            return;
        // The stop flag has its effect only here; the untargeted case below keeps the queue
        // whatever the flag says.
        order.PushUseTargetAbilityOrder(abilityType, target, true, GetQueueMode(stopAllOrders));
        return;
    }
    // An untargeted ability is dropped, not postponed, while its user is in hyperspace.
    if (IsEntityInHyperspace(user))
        return;
    order.PushUseTargetAbilityOrder(abilityType, nullptr, false, IOrder::keepQueue);
}

} // namespace Velk
