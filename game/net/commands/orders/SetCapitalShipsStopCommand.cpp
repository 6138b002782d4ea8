#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"

#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void SetCapitalShipsStopCommand::Execute(CommandSystem& commands)
{
    EntityList ships;
    CollectOwnedEntities(commands, entities, ships);
    for (Entity* ship : ships)
    {
        IOrder* order = ship->GetIOrder();
        if (!order)
            continue;
        order->ClearOrders(true);
        const IFormationMember* member = ship->GetIFormationMember();
        if (Entity* formation = member ? member->GetFormation() : nullptr)
            formation->GetIFormation()->RemoveShip(*ship, true);
    }
}

} // namespace Velk
