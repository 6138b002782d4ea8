/*
 * Changes the requester's alliance record toward another player, and keeps a queue of pending
 * states that lets the sender see a toggle before it executes. OnSend pushes one predicted state
 * and OnExecuteBySender removes the oldest, both for toggles alone. These two and Execute find the
 * record through FindRequesterAlliance, so the same checks decide whether there is anything to act
 * on.
 */
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/records/AllianceChangeResult.h"

namespace Velk
{
namespace
{

// Four bits tell 16 values apart, 0 to 15, so a player index must lie in that range to survive the
// trip.
constexpr int playerIndexBits = 4;

} // namespace

void RequestAllianceChangeCommand::Describe(Fields& fields)
{
    fields("action", action);
    fields.Bits("requesterPlayerIndex", requesterPlayerIndex, playerIndexBits);
    fields.Bits("requesteePlayerIndex", requesteePlayerIndex, playerIndexBits);
    fields("allianceType", allianceType);
}

PlayerAlliance* RequestAllianceChangeCommand::FindRequesterAlliance(const CommandSystem& commands, bool needsType) const
{
    const int requester = int(requesterPlayerIndex);
    const int requestee = int(requesteePlayerIndex);
    // The requester index comes from the message, so it has to match the sender before a record is
    // handed out; requester 2 naming requestee 2 is refused as well.
    if (!IsSender(requester) || requestee == requester)
        return nullptr;
    // A break covers every type, so it passes false and its allianceType is not looked at.
    if (needsType && !IsValid(AllianceType(allianceType)))
        return nullptr;
    Entity* player = FindNormalPlayer(commands, requester);
    if (!player || !FindNormalPlayer(commands, requestee))
        return nullptr;
    return &player->GetIPlayer()->GetAlliance();
}

void RequestAllianceChangeCommand::Execute(CommandSystem& commands)
{
    const int requestee = int(requesteePlayerIndex);
    const auto type = AllianceType(allianceType);
    if (action == int(Action::Toggle))
    {
        PlayerAlliance* alliance = FindRequesterAlliance(commands, true);
        if (alliance && alliance->GetCanChangeAllianceResult(requestee, type, false) == AllianceChangeResult::Allowed)
            alliance->SetAllianceStatus(requestee, type, !alliance->GetIsAlliedToward(requestee, type, false));
    }
    else if (action == int(Action::Break))
    {
        PlayerAlliance* alliance = FindRequesterAlliance(commands, false);
        if (alliance && alliance->HasCeaseFireOrPeaceTreaty(requestee))
            alliance->BreakAllAlliancesWith(requestee);
    }
}

void RequestAllianceChangeCommand::OnSend(CommandSystem& commands)
{
    if (action != int(Action::Toggle))
        return;
    PlayerAlliance* alliance = FindRequesterAlliance(commands, true);
    const int requestee = int(requesteePlayerIndex);
    const auto type = AllianceType(allianceType);
    PlayerAlliance::AllianceStatus* status = alliance ? alliance->FindStatus(requestee, type) : nullptr;
    if (!status)
        return;
    const bool current = status->GetIsAllied(true);
    const bool isAllowed = alliance->GetCanChangeAllianceResult(requestee, type, true) == AllianceChangeResult::Allowed;
    // An entry is pushed even when the change is refused, because OnExecuteBySender removes one
    // per toggle whatever Execute decided. From a current state of false, an allowed toggle pushes
    // true and a refused one pushes false.
    status->pending.PushBack({isAllowed ? !current : current});
}

void RequestAllianceChangeCommand::OnExecuteBySender(CommandSystem& commands)
{
    if (action != int(Action::Toggle))
        return;
    PlayerAlliance* alliance = FindRequesterAlliance(commands, true);
    if (PlayerAlliance::AllianceStatus* status =
            alliance ? alliance->FindStatus(int(requesteePlayerIndex), AllianceType(allianceType)) : nullptr)
        RemoveOldestPending(status->pending);
}

} // namespace Velk
