#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/CommandVector.h"

namespace Velk
{

/// The host's grant: five more ticks for every peer, and the simulation commands gathered since the last grant, which
/// every peer schedules for the same tick.
class UpdateSimulationCommand final : public Command
{
public:
    static constexpr int ticksPerGrant = 5;

    UpdateSimulationCommand() : Command(CommandId::UpdateSimulation) {}

    /// "simulationCommands", a command vector.
    void Describe(Fields& fields) override;

    /// Schedules the commands after the ticks granted so far, then grants five more.
    void Execute(CommandSystem& commands) override;

    CommandVector& GetCommands() { return commands; }

private:
    CommandVector commands;
};

} // namespace Velk
