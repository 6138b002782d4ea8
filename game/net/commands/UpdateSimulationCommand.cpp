/*
 * Turns a host's grant into scheduled commands and further ticks.
 */
#include "game/net/commands/UpdateSimulationCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void UpdateSimulationCommand::Describe(Fields& fields)
{
    fields("simulationCommands", commands);
}

void UpdateSimulationCommand::Execute(CommandSystem& system)
{
    CommandSession& session = system.GetSession();
    // The granted count must be read before GrantTicks raises it: with 100 ticks granted, the
    // commands go in at 100 and the grant then extends to 105.
    system.AddSimulationCommandClump(commands, session.GetGrantedTicks());
    session.GrantTicks(ticksPerGrant);
}

} // namespace Velk
