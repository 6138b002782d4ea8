#include "game/galaxy/systems/OrderHolders.h"

#include "game/entity/Entity.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void AddOrderHolder(EntityList& orderHolders, Entity& entity)
{
    if (entity.GetIOrder() && !IsEntityDead(entity))
        orderHolders.PushBack(&entity);
}

void RemoveOrderHolder(EntityList& orderHolders, Entity& entity)
{
    IOrder* order = entity.GetIOrder();
    if (order && orderHolders.Remove(&entity))
        order->EmptyQueue();

    // Only what has a place can be the target of an order.
    if (!entity.GetISpatial())
        return;
    for (Entity* holder : orderHolders)
        holder->GetIOrder()->RemoveOrdersTargeting(entity);
}

} // namespace Velk
