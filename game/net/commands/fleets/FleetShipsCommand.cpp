/*
 * Gives the fleet commands one shared layout for their ship ids.
 */
#include "game/net/commands/fleets/FleetShipsCommand.h"

namespace Velk
{

void FleetShipsCommand::DescribeShips(Fields& fields)
{
    DescribeEntityIdList(fields, "ShipIDCount", "ShipID", ships);
}

} // namespace Velk
