/*
 * Handles two events, told apart by isForSurrender, each with its own rightful sender: the player
 * itself for a surrender, the host's slot for a departure. An index that finds no player ends
 * either one without effect.
 */
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"

namespace Velk
{

void InGamePlayerDisconnectedCommand::Describe(Fields& fields)
{
    fields("playerIndex", playerIndex);
    fields("isForSurrender", isForSurrender);
}

void InGamePlayerDisconnectedCommand::Execute(CommandSystem& commands)
{
    Entity* player = FindNormalPlayer(commands, playerIndex);
    if (!player)
        return;
    if (isForSurrender)
    {
        if (IsSender(playerIndex))
            player->GetIPlayer()->SetDefeated();
        // Returns even when the sender was wrong, so a refused surrender is never handled as a
        // departure.
        return;
    }
    CommandSession& session = commands.GetSession();
    // A player whom the computer plays already has left, or never was a person: one departure, told once.
    if (!IsSender(session.GetHostSlot()) || player->GetIPlayer()->GetAI().IsPlayerAIControlActive())
        return;
    // Comes before the notice, so the name shown is the one the player has after the session has
    // handled the departure.
    session.OnPlayerLeft(playerIndex);
    commands.GetNotices().ShowSystemMessage(
        Format(StringSystem::Get().GetString(u"IDS_PLAYERQUITGAME_MESSAGE"), player->GetIPlayer()->GetName()));
}

} // namespace Velk
