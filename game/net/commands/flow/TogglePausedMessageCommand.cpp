/*
 * Sets the session's network pause to the state carried, then shows a notice with the player's
 * name and, on a pause, the remaining pause count.
 */
#include "game/net/commands/flow/TogglePausedMessageCommand.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"

namespace Velk
{

void TogglePausedMessageCommand::Describe(Fields& fields)
{
    fields("isPaused", isPaused);
    fields("playerIndex", playerIndex);
    fields("remainingPauseCount", remainingPauseCount);
}

void TogglePausedMessageCommand::Execute(CommandSystem& commands)
{
    // The pause is set before the player is looked up, so an index without a player still pauses
    // or resumes and only leaves the name in the notice empty.
    commands.GetSession().SetNetworkPaused(isPaused);

    Entity* player = FindNormalPlayer(commands, playerIndex);
    const StringView name = player ? player->GetIPlayer()->GetName() : StringView();
    StringSystem& strings = StringSystem::Get();
    commands.GetNotices().ShowSystemMessage(
        isPaused ? Format(strings.GetString(u"IDSNotifyIsMultiplayerPausedTrue"), name, remainingPauseCount)
                 : Format(strings.GetString(u"IDSNotifyIsMultiplayerPausedFalse"), name));
}

} // namespace Velk
