/*
 * Asks the ship's own order for a refuge; repeated calls during a retreat push no second order.
 */
#include "game/units/orders/PlayerOrders.h"

#include "game/units/orders/IOrder.h"

namespace Velk
{

void RetreatToRefuge(IOrder& order)
{
    if (order.GetCurrentOrderType() == OrderType::Retreat)
        return;
    if (Entity* refuge = order.FindRetreatTarget())
        order.PushRetreatOrder(refuge);
}

} // namespace Velk
