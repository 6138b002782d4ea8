/*
 * Brings the host's setup kind, program info and game options to the lobby, which takes them over
 * in TakeHostSetupType; outside the lobby the command does nothing.
 */
#include "game/net/commands/lobby/ChangeClientPlayerSetupTypeCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void ChangeClientPlayerSetupTypeCommand::Describe(Fields& fields)
{
    fields("hostPlayerSetupType", hostPlayerSetupType);
    fields("hostExeInfo", hostExeInfo);
    fields("gameOptions", gameOptions);
}

void ChangeClientPlayerSetupTypeCommand::Execute(CommandSystem& commands)
{
    if (commands.GetLobby().IsInLobby())
        commands.GetLobby().TakeHostSetupType(hostPlayerSetupType, hostExeInfo, gameOptions);
}

} // namespace Velk
