/*
 * Clears the orders of the listed ships that the sender owns and takes them out of formation,
 * passing over entities without an order interface.
 */
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"

#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void SetCapitalShipsStopCommand::Execute(CommandSystem& commands)
{
    EntityList ships;
    CollectOwnedEntities(commands, entities, ships);
    for (Entity* ship : ships)
        if (IOrder* order = ship->GetIOrder())
            order->ClearOrdersAndLeaveFormation();
}

} // namespace Velk
