#include "game/galaxy/systems/OrderHolders.h"

#include "game/entity/Entity.h"
#include "game/entity/LeavingEntities.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void AddOrderHolder(EntityList& orderHolders, Entity& entity)
{
    if (entity.GetIOrder() && !IsEntityDead(entity))
        orderHolders.PushBack(&entity);
}

namespace
{

/// Only what has a place can be the target of an order.
bool CanBeAnOrdersTarget(Entity& entity)
{
    return entity.GetISpatial() != nullptr;
}

} // namespace

void RemoveOrderHolder(EntityList& orderHolders, Entity& entity, bool isSwept)
{
    IOrder* order = entity.GetIOrder();
    if (order && orderHolders.Remove(&entity))
        order->EmptyQueue();

    if (isSwept || !CanBeAnOrdersTarget(entity))
        return;
    for (Entity* holder : orderHolders)
        holder->GetIOrder()->RemoveOrdersTargeting(entity);
}

void ForgetLeavingEntitiesInOrderHolders(const EntityList& orderHolders, const LeavingEntities& leaving)
{
    // A holder that leaves has left the list before it would forget itself.
    const auto references = [](Entity& holder, auto reference) {
        const IOrder& order = *holder.GetIOrder();
        for (const auto& segment : order.GetOrderSegments())
            reference(segment.target);
        reference(order.GetPreAutoActionTarget());
    };
    leaving.SweepHolders(orderHolders, false, references, CanBeAnOrdersTarget,
                         [](Entity& holder, Entity& entity) { holder.GetIOrder()->RemoveOrdersTargeting(entity); });
}

} // namespace Velk
