/*
 * Queues or cancels a stage on one upgrade path of a planet, with a forecast for the sender while
 * the command is under way. OnSend works out the stage change and its price with pending changes
 * counted, then records the price in the sender's resource lists and the change on the path.
 * Execute checks again against the real queue and applies the change. OnExecuteBySender removes
 * the oldest forecast, so sends and removals have to come in the same order.
 */
#include "game/net/commands/requests/ChangePlanetUpgradeQueuedLevelCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/net/commands/requests/PendingSpending.h"
#include "game/planets/IPlanet.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/IPlayer.h"
#include "game/player/records/Price.h"

namespace Velk
{

void ChangePlanetUpgradeQueuedLevelCommand::Describe(Fields& fields)
{
    fields("planetID", planetID);
    fields("pathType", pathType);
    fields("doIncrease", doIncrease);
}

PlanetUpgradePath* ChangePlanetUpgradeQueuedLevelCommand::FindPath(const CommandSystem& commands,
                                                                   bool isSendersOnly) const
{
    Entity* planet = FindCommandEntity(commands.GetGalaxy(), planetID);
    // The path type is a plain number in the command, so it is checked before it is used to pick a
    // path.
    if (!planet || !planet->GetIPlanet() || !IsValid(PlanetUpgradePathType(pathType)))
        return nullptr;
    if (isSendersOnly && !IsOwnedBySender(*planet))
        return nullptr;
    return &planet->GetIPlanet()->GetUpgrade().GetPath(PlanetUpgradePathType(pathType));
}

void ChangePlanetUpgradeQueuedLevelCommand::Execute(CommandSystem& commands)
{
    PlanetUpgradePath* path = FindPath(commands, true);
    if (!path)
        return;
    if (doIncrease)
    {
        // Asked without pending changes, unlike in OnSend, so the sender's forecast has no say in
        // whether the stage is queued.
        if (path->GetCanQueueNextStageStatus(false, nullptr) == CanQueueNextStageStatus::CanQueue)
            path->QueueNextStage();
    }
    else if (path->GetQueuedStageCount(false) > 0)
        path->UnqueueLastStage(GetSenderPlayerIndex());
}

void ChangePlanetUpgradeQueuedLevelCommand::OnSend(CommandSystem& commands)
{
    // The resources are the sender's, whatever becomes of the planet before the command executes.
    Entity* sender = FindNormalPlayer(commands, GetSenderPlayerIndex());
    if (!sender)
        return;
    PlanetUpgradePath* path = FindPath(commands, false);
    // When this is true, path is not null either: the stricter lookup finds nothing that the plain
    // one misses. The branches below rely on that and use path without a test of their own.
    const bool isSenders = FindPath(commands, true) != nullptr;
    PlayerEconomy& economy = sender->GetIPlayer()->GetEconomy();
    int stageChange = 0;
    Price price;
    if (isSenders && doIncrease && path->GetCanQueueNextStageStatus(true, nullptr) == CanQueueNextStageStatus::CanQueue)
    {
        stageChange = 1;
        // The price counts pending stages, so it is read before this command's own change is
        // appended at the end.
        price = path->GetNextStagePrice(true);
    }
    else if (isSenders && !doIncrease && path->GetQueuedStageCount(true) > 0)
    {
        stageChange = -1;
        price = path->GetLastQueuedStagePrice(true);
    }
    // A refused change leaves stageChange at 0 and takes the spending branch with an empty price,
    // which still adds an entry to each resource list for OnExecuteBySender to remove.
    if (stageChange < 0)
        AddPendingRefund(economy, price);
    else
        AddPendingSpending(economy, price);
    if (path)
        path->GetPendingQueuedChanges().PushBack(stageChange);
}

void ChangePlanetUpgradeQueuedLevelCommand::OnExecuteBySender(CommandSystem& commands)
{
    Entity* sender = FindNormalPlayer(commands, GetSenderPlayerIndex());
    if (!sender)
        return;
    // The path may have changed owner since the send, so ownership is not tested; otherwise the
    // old entry would stay on it.
    if (PlanetUpgradePath* path = FindPath(commands, false))
        RemoveOldestPending(path->GetPendingQueuedChanges());
    // Outside the test for the path, because OnSend records the resources even when it finds no
    // path.
    RemoveOldestPendingSpending(sender->GetIPlayer()->GetEconomy());
}

} // namespace Velk
