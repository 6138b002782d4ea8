/*
 * Stores the connection summary received for a player in that player's record, and ignores an
 * index that names no normal player.
 */
#include "game/net/commands/flow/UpdatePlayerClientInfoCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{

void UpdatePlayerClientInfoCommand::Describe(Fields& fields)
{
    fields("playerIndex", playerIndex);
    fields("clientInfo", clientInfo);
}

void UpdatePlayerClientInfoCommand::Execute(CommandSystem& commands)
{
    Entity* player = FindNormalPlayer(commands, playerIndex);
    if (!player)
        return;
    IPlayer& info = *player->GetIPlayer();
    info.clientInfo = clientInfo;
    // A client takes its own action count from the summary, since SimulationUpdatedCommand skips
    // the count of the local player. The host leaves its own count alone here.
    if (playerIndex == LocalPlayer::Get().GetIndex() && !commands.GetSession().IsHost())
    {
        info.userActionCount = clientInfo.userActionCount;
        info.GetStats().GetMiscStats().Set(PlayerMiscStat::UserActions, clientInfo.userActionCount);
    }
}

} // namespace Velk
