/*
 * Applies the slot that the base class carries to the lobby, once IsApplicable accepts the index.
 */
#include "game/net/commands/lobby/ChangePlayerSetupSlotCommand.h"

#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void ChangePlayerSetupSlotCommand::Execute(CommandSystem& commands)
{
    if (IsApplicable(commands))
        commands.GetLobby().ChangePlayerSetupSlot(playerIndex, slot);
}

} // namespace Velk
