#pragma once

#include "game/net/commands/fleets/FleetShipsCommand.h"

namespace Velk
{

/// Takes the sender's ships out of their fleets; a fleet left empty disbands.
class DisbandFleetCommand final : public FleetShipsCommand
{
public:
    DisbandFleetCommand() : FleetShipsCommand(CommandId::DisbandFleet) {}

    void Describe(Fields& fields) override { DescribeShips(fields); }
    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
