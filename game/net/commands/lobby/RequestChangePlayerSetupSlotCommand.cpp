#include "game/net/commands/lobby/RequestChangePlayerSetupSlotCommand.h"

#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/lobby/ChangePlayerSetupSlotCommand.h"

namespace Velk
{

void RequestChangePlayerSetupSlotCommand::Execute(CommandSystem& commands)
{
    if (!IsApplicable(commands) || !commands.GetSession().IsHost())
        return;
    const bool isFromHost = GetSenderPlayerIndex() == commands.GetSession().GetHostSlot();
    PlayerSetupSlot granted = slot;
    if (!commands.GetLobby().GrantSlotRequest(playerIndex, granted, isFromHost))
        return;
    ChangePlayerSetupSlotCommand change;
    change.Set(playerIndex, granted);
    commands.SendCommand(change);
}

bool RequestChangePlayerSetupSlotCommand::IsAcceptedFromSlot(int slotIndex, const CommandSession& session) const
{
    // Before a game the sender that the header names is not checked: a client may not claim to be the host.
    const int hostSlot = session.GetHostSlot();
    return slotIndex >= 0 &&
           (slotIndex == hostSlot || (slotIndex == playerIndex && GetSenderPlayerIndex() != hostSlot));
}

} // namespace Velk
