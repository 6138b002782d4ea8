/*
 * Carries a player index and a slot for the commands derived from it, and lets them apply only to
 * indices from 0 to normalPlayerCount - 1 while the lobby is open.
 */
#include "game/net/commands/lobby/PlayerSetupSlotCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void PlayerSetupSlotCommand::Describe(Fields& fields)
{
    fields("playerIndex", playerIndex);
    fields("slot", slot);
}

bool PlayerSetupSlotCommand::IsApplicable(const CommandSystem& commands) const
{
    return playerIndex >= 0 && playerIndex < normalPlayerCount && commands.GetLobby().IsInLobby();
}

} // namespace Velk
