#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// The ships of a fleet command as "ShipIDCount" and "ShipID".
class FleetShipsCommand : public Command
{
public:
    EntityIdList& GetShips() { return ships; }

protected:
    using Command::Command;

    void DescribeShips(Fields& fields);

    /// The listed ships of the sender that can be in a fleet.
    void CollectShips(const CommandSystem& commands, EntityList& out) const
    {
        CollectOwnedEntities(commands, ships, out, EntityInterface::IFleetMember);
    }

    EntityIdList ships;
};

} // namespace Velk
