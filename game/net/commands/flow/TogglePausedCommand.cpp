/*
 * Asks the session to toggle the pause for a player, provided that a galaxy exists and the sender
 * names its own index.
 */
#include "game/net/commands/flow/TogglePausedCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void TogglePausedCommand::Describe(Fields& fields)
{
    fields("playerIndex", playerIndex);
}

void TogglePausedCommand::Execute(CommandSystem& commands)
{
    if (commands.GetGalaxy() && IsSender(playerIndex))
        commands.GetSession().TogglePaused(playerIndex);
}

} // namespace Velk
