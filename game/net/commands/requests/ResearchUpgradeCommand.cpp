/*
 * Queues or cancels levels of a research subject, with both commands sharing one lookup and one
 * way of clearing their forecasts. OnSend appends a level change to the subject and a price to the
 * economy of the subject's owner; Execute decides again without pending values, and
 * OnExecuteBySender removes the oldest level change and price together. FindSubject guards all of
 * these steps, and when it finds nothing they do nothing.
 */
#include "game/net/commands/requests/ResearchUpgradeCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/requests/PendingSpending.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"

namespace Velk
{
namespace
{

// Needs a subject with an owner, since the owner is used without a test. The subjects passed in
// come from FindSubject, which returns none without one.
PlayerEconomy& GetSubjectEconomy(const IResearchSubject& subject)
{
    return GetOwnerPlayer(&subject.GetEntity())->GetIPlayer()->GetEconomy();
}

// Shared by both commands, because a purchase and a cancellation each leave one level entry and
// one set of resource entries, in the same lists.
void RemoveOldestPendingLevel(IResearchSubject& subject)
{
    if (auto& pending = subject.GetPendingQueuedLevels(); !pending.IsEmpty())
        pending.RemoveAt(0);
    RemoveOldestPendingSpending(GetSubjectEconomy(subject));
}

} // namespace

void ResearchUpgradeCommand::Describe(Fields& fields)
{
    fields("PlayerIndex", playerIndex);
    fields("ResearchSubjectType", researchSubjectType);
}

IResearchSubject* ResearchUpgradeCommand::FindSubject(const CommandSystem& commands) const
{
    // A command that names another player than its sender finds no subject, so nobody can buy or
    // cancel research for someone else.
    Entity* player = IsSender(playerIndex) ? FindNormalPlayer(commands, playerIndex) : nullptr;
    Entity* subject = player ? player->GetIPlayer()->GetResearch().FindResearchSubject(researchSubjectType) : nullptr;
    return subject && GetOwnerPlayer(subject) ? subject->GetIResearchSubject() : nullptr;
}

void AddResearchUpgradeCommand::Execute(CommandSystem& commands)
{
    IResearchSubject* subject = FindSubject(commands);
    // The status is asked without pending levels, whatever the sender was shown when sending.
    if (subject && subject->CanResearch(false, false) == ResearchStatus::Allowed)
        subject->QueueLevelUpgrade();
}

void AddResearchUpgradeCommand::OnSend(CommandSystem& commands)
{
    IResearchSubject* subject = FindSubject(commands);
    if (!subject)
        return;
    // Whether earlier pending commands count depends on what the sender is being shown, so the
    // forecast agrees with the display.
    const bool includePending = ArePendingValuesShown(commands);
    const bool isAllowed = subject->CanResearch(false, includePending) == ResearchStatus::Allowed;
    // A refused purchase appends 0 here and an empty price below, which gives OnExecuteBySender an
    // entry of this command's own to remove.
    subject->GetPendingQueuedLevels().PushBack(isAllowed ? 1 : 0);
    AddPendingSpending(GetSubjectEconomy(*subject), isAllowed ? subject->GetNextLevelPrice(includePending) : Price());
}

void AddResearchUpgradeCommand::OnExecuteBySender(CommandSystem& commands)
{
    if (IResearchSubject* subject = FindSubject(commands))
        RemoveOldestPendingLevel(*subject);
}

void RemoveResearchUpgradeCommand::Execute(CommandSystem& commands)
{
    IResearchSubject* subject = FindSubject(commands);
    // The queue may have emptied since the command was sent, so it is checked again; with nothing
    // queued the command has no effect.
    if (subject && subject->GetQueuedLevels() > 0)
        subject->RemoveLevelUpgrade();
}

void RemoveResearchUpgradeCommand::OnSend(CommandSystem& commands)
{
    IResearchSubject* subject = FindSubject(commands);
    if (!subject)
        return;
    const bool includePending = ArePendingValuesShown(commands);
    const bool isQueued = subject->GetQueuedLevelCount(includePending) > 0;
    // The price of the last level counts the pending ones, so it is taken before this command's own entry.
    const Price refund = isQueued ? subject->GetLastQueuedLevelPrice(includePending) : Price();
    // Either -1 with the price of the last level, or 0 with an empty price when nothing is queued.
    subject->GetPendingQueuedLevels().PushBack(isQueued ? -1 : 0);
    AddPendingRefund(GetSubjectEconomy(*subject), refund);
}

void RemoveResearchUpgradeCommand::OnExecuteBySender(CommandSystem& commands)
{
    if (IResearchSubject* subject = FindSubject(commands))
        RemoveOldestPendingLevel(*subject);
}

} // namespace Velk
