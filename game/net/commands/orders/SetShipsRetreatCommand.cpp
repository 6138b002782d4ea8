/*
 * Orders the sender's squads to dock and its ships with a hyperspace interface to retreat, then
 * detaches the latter from their fleets. Entities that have neither role, or take no orders, are
 * left alone.
 */
#include "game/net/commands/orders/SetShipsRetreatCommand.h"

#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void SetShipsRetreatCommand::Execute(CommandSystem& commands)
{
    EntityList ships;
    CollectOwnedEntities(commands, entities, ships);
    EntityList retreating;
    for (Entity* ship : ships)
    {
        IOrder* order = ship->GetIOrder();
        if (!order)
            continue;
        // Squads are settled first and never enter the retreating list.
        if (ship->GetISquad())
        {
            order->PushDockOrder(IOrder::replaceAndLeaveFormation);
            continue;
        }
        if (!ship->GetIHyperspace())
            continue;
        retreating.PushBack(ship);
        order->Retreat();
    }
    DetachShipsFromFleetsForOrder(retreating, nullptr);
}

} // namespace Velk
