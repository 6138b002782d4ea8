/*
 * Removes each listed ship from its fleet, if it has one, and refreshes its command slots either
 * way.
 */
#include "game/net/commands/fleets/DisbandFleetCommand.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"

namespace Velk
{

void DisbandFleetCommand::Execute(CommandSystem& commands)
{
    EntityList fleetShips;
    CollectShips(commands, fleetShips);
    for (Entity* ship : fleetShips)
    {
        // GetIFleetMember needs no null test, since CollectShips asks only for entities with that
        // interface.
        if (Entity* fleet = ship->GetIFleetMember()->GetFleet())
            fleet->GetIFleet()->RemoveShip(*ship, true);
        commands.GetGalaxy()->GetListener().RefreshCommandSlots(*ship);
    }
}

} // namespace Velk
