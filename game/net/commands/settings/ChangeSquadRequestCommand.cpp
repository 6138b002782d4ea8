/*
 * Gives a change of one squad to the first listed owner that can take it, with the sign of delta
 * choosing between a request and a cancellation. Execute judges the owners by their real state,
 * while OnSend may also count pending changes and records its prediction in the pending requests
 * of the squad type. OnExecuteBySender removes the oldest pending entries.
 */
#include "game/net/commands/settings/ChangeSquadRequestCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{
namespace
{

// Guards the lookups by type, as the index comes with the command and starts at -1.
bool IsSquadType(int index)
{
    return index >= 0 && index < ISquadOwner::squadTypeCount;
}

} // namespace

void ChangeSquadRequestCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, "squadOwnerIDCount", "squadOwnerID", squadOwners);
    fields("squadTypeIndex", squadTypeIndex);
    fields("delta", delta);
}

// An addition is left to the owner's own rules, while a removal needs at least one squad still
// requested.
bool ChangeSquadRequestCommand::CanTakeChange(const ISquadOwner& owner, bool countPending) const
{
    if (delta > 0)
        return owner.GetCanRequestSquadStatus(squadTypeIndex, countPending) == CanRequestSquadStatus::Allowed;
    const SquadTypeInfo& type = owner.GetSquadTypeInfo(squadTypeIndex);
    // Pending entries are +1, -1 or 0, so their sum is the expected count: 1 requested with -1 and
    // 0 pending gives 0, and a further removal is refused.
    int requested = type.requested;
    if (countPending)
        for (int change : type.pendingRequests)
            requested += change;
    return requested > 0;
}

void ChangeSquadRequestCommand::Execute(CommandSystem& commands)
{
    if (delta == 0 || !IsSquadType(squadTypeIndex))
        return;
    EntityList owners;
    CollectOwnedEntities(commands, squadOwners, owners, EntityInterface::ISquadOwner);
    for (Entity* entity : owners)
    {
        ISquadOwner& owner = *entity->GetISquadOwner();
        if (!CanTakeChange(owner, false))
            continue;
        if (delta > 0)
            owner.RequestSquad(squadTypeIndex);
        else
            owner.CancelSquadRequest(squadTypeIndex);
        // One command changes one owner at most, and by one squad whatever the size of delta.
        return;
    }
}

void ChangeSquadRequestCommand::OnSend(CommandSystem& commands)
{
    if (delta == 0 || !IsSquadType(squadTypeIndex))
        return;
    EntityList owners;
    CollectOwnedEntities(commands, squadOwners, owners, EntityInterface::ISquadOwner);
    const bool countPending = ArePendingValuesShown(commands);
    // Each owner passed over records no change, so that every owner's oldest entry is this command's.
    for (Entity* entity : owners)
    {
        ISquadOwner& owner = *entity->GetISquadOwner();
        const bool takes = CanTakeChange(owner, countPending);
        owner.GetSquadTypeInfo(squadTypeIndex).pendingRequests.PushBack(takes ? (delta > 0 ? 1 : -1) : 0);
        if (takes)
            return;
    }
}

void ChangeSquadRequestCommand::OnExecuteBySender(CommandSystem& commands)
{
    if (!IsSquadType(squadTypeIndex))
        return;
    EntityList owners;
    CollectOwnedEntities(commands, squadOwners, owners, EntityInterface::ISquadOwner);
    for (Entity* entity : owners)
        RemoveOldestPending(entity->GetISquadOwner()->GetSquadTypeInfo(squadTypeIndex).pendingRequests);
}

} // namespace Velk
