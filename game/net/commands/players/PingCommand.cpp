/*
 * Shows a ping on an entity when the sender is who it claims to be and the local player is either
 * the sender or at peace with it.
 */
#include "game/net/commands/players/PingCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IPing.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{

void PingCommand::Describe(Fields& fields)
{
    fields("playerID", playerID);
    fields("entityID", entityID);
}

void PingCommand::Execute(CommandSystem& commands)
{
    const Galaxy* galaxy = commands.GetGalaxy();
    Entity* entity = FindCommandEntity(galaxy, entityID);
    // A player id that is not the sender's gives null here, so a ping in another's name ends at
    // the test below.
    Entity* pinger = IsSender(playerID) ? FindNormalPlayer(commands, playerID) : nullptr;
    if (!entity || !entity->GetIPing() || !pinger)
        return;
    // Only the local player's own screen shows it, so peers differ here in nothing that they compare.
    const int localPlayer = LocalPlayer::Get().GetIndex();
    // The sender is tested by index first, so its own screen shows the ping without asking the
    // alliance.
    if (localPlayer == playerID || pinger->GetIPlayer()->GetAlliance().IsAtPeaceWith(localPlayer))
        entity->GetIPing()->Ping(pinger, true);
}

} // namespace Velk
