/*
 * Checks an ally request and delivers it to the player it is made to. A computer player gets it
 * through its diplomacy; whoever hears that player's events on this machine gets a message, and
 * the player's own screen a ping as well. The computer's part comes first because cancellations
 * end after it, without any notice.
 */
#include "game/net/commands/players/PingAllyRequestCommand.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IName.h"
#include "game/entity/IPing.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/ships/ShipNotices.h"

namespace Velk
{

void PingAllyRequestCommand::Describe(Fields& fields)
{
    fields("requesteePlayerID", requesteePlayerID);
    fields("requesterPlayerID", requesterPlayerID);
    fields("requestType", requestType);
    fields("targetEntityID", targetEntityID);
}

void PingAllyRequestCommand::Execute(CommandSystem& commands)
{
    Galaxy* galaxy = commands.GetGalaxy();
    // The type arrives as a plain number, so its range is tested before the cast below; the
    // initial -1 fails here. The test relies on AttackPlanet being the lowest value and Cancel the
    // highest.
    if (!galaxy || !IsSender(requesterPlayerID) || requestType < int(RequestType::AttackPlanet) ||
        requestType > int(RequestType::Cancel))
        return;
    Entity* requester = FindNormalPlayer(commands, requesterPlayerID);
    Entity* requestee = FindNormalPlayer(commands, requesteePlayerID);
    const RequestType type = RequestType(requestType);
    Entity* target = FindCommandEntity(galaxy, targetEntityID);
    // Only a cancellation may come without a target, in which case a null target is handed to the
    // computer player.
    if (!requester || !requestee || (!target && type != RequestType::Cancel))
        return;
    PlayerAI& computer = requestee->GetIPlayer()->GetAI();
    if (computer.IsPlayerAIControlActive())
        computer.GetDiplomacy().GetAllyRequests().HandlePing(requesterPlayerID, type, target);
    // Past this point the request is no cancellation, so the target is known to exist and is used
    // below without a test.
    if (type == RequestType::Cancel || !galaxy->GetViewer().HearsEventsOf(requesteePlayerID))
        return;

    const bool isAttack = requestType == int(RequestType::AttackPlanet);
    const StringView format = StringSystem::Get().GetString(isAttack ? u"IDS_GAMEMESSAGE_ALLYREQUESTATTACKPLANET"
                                                                     : u"IDS_GAMEMESSAGE_ALLYREQUESTDEFENDPLANET");
    const StringView targetName = target->GetIName() ? target->GetIName()->GetName() : StringView();
    galaxy->GetShipNotices().RaiseGameEvent(
        requesteePlayerID, isAttack ? GameEventType::AllyRequestAttackPlanet : GameEventType::AllyRequestDefendPlanet,
        Format(format, targetName), target);
    // This test is narrower than the one for the message: the viewer may hear the requestee's
    // events without the requestee being the local player, and then no ping is shown.
    if (IPing* ping = target->GetIPing(); ping && requesteePlayerID == LocalPlayer::Get().GetIndex())
        ping->Ping(requester, false);
}

} // namespace Velk
