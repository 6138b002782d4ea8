/*
 * Queues or cancels a bought level of a capital ship, and shows the sender the expected result
 * before the command runs. OnSend predicts the outcome and appends one level change to the ship
 * and one credit change to the sender's economy. Execute makes the real decision, and
 * OnExecuteBySender takes the oldest entry off both lists again. The lists carry no command ids,
 * so they stay matched only because a refused change also appends its zeros.
 */
#include "game/net/commands/requests/ChangeCapitalShipQueuedPurchasedLevelCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/units/ships/ICapitalShip.h"

namespace Velk
{

void ChangeCapitalShipQueuedPurchasedLevelCommand::Describe(Fields& fields)
{
    fields("capitalShipID", capitalShipID);
    fields("doIncrease", doIncrease);
}

Entity* ChangeCapitalShipQueuedPurchasedLevelCommand::FindShip(const CommandSystem& commands, bool isSendersOnly) const
{
    Entity* ship = FindCommandEntity(commands.GetGalaxy(), capitalShipID);
    if (!ship || !ship->GetICapitalShip())
        return nullptr;
    return !isSendersOnly || IsOwnedBySender(*ship) ? ship : nullptr;
}

void ChangeCapitalShipQueuedPurchasedLevelCommand::Execute(CommandSystem& commands)
{
    Entity* ship = FindShip(commands, true);
    if (!ship)
        return;
    ICapitalShip& capitalShip = *ship->GetICapitalShip();
    // Pending changes are left out here, while OnSend counts them: what is really queued decides,
    // not what the sender expects.
    if (doIncrease ? capitalShip.CanQueuePurchasedLevel(false, false, commands.GetGalaxy()->GetPlayerSystem())
                   : capitalShip.GetQueuedPurchasedLevels(false) > 0)
        capitalShip.ChangeQueuedPurchasedLevel(doIncrease);
}

void ChangeCapitalShipQueuedPurchasedLevelCommand::OnSend(CommandSystem& commands)
{
    // The credits are the sender's, whatever becomes of the ship before the command executes.
    Entity* sender = FindNormalPlayer(commands, GetSenderPlayerIndex());
    if (!sender)
        return;
    // Found without the ownership test, as in OnExecuteBySender, so that the entry is added and
    // removed by the same rule even when the ship is not the sender's.
    Entity* ship = FindShip(commands, false);
    ICapitalShip* capitalShip = ship ? ship->GetICapitalShip() : nullptr;
    const bool isSenders = ship && IsOwnedBySender(*ship);
    int levelChange = 0;
    float credits = 0.0f;
    if (isSenders && doIncrease &&
        capitalShip->CanQueuePurchasedLevel(false, true, commands.GetGalaxy()->GetPlayerSystem()))
    {
        // The price is asked for the level reached so far, pending ones included: experience level
        // 3 with 2 queued asks with 5. It is negative because a purchase lowers the credits.
        levelChange = 1;
        credits = -capitalShip->GetLevelPurchasePrice(capitalShip->GetExperienceLevel() +
                                                      capitalShip->GetQueuedPurchasedLevels(true));
    }
    else if (isSenders && !doIncrease && capitalShip->GetQueuedPurchasedLevels(true) > 0)
    {
        levelChange = -1;
        credits = capitalShip->GetLastQueuedLevelPrice(true);
    }
    // This command's own entry goes in last, after the status and the price that count pending
    // levels have been read.
    if (capitalShip)
        capitalShip->AddPendingQueuedLevelChange(levelChange);
    sender->GetIPlayer()->GetEconomy().FindStock(ResourceType::Credits)->pending.PushBack(credits);
}

void ChangeCapitalShipQueuedPurchasedLevelCommand::OnExecuteBySender(CommandSystem& commands)
{
    Entity* sender = FindNormalPlayer(commands, GetSenderPlayerIndex());
    if (!sender)
        return;
    // If the ship can no longer be found, the credit entry below must still go, or it would be
    // taken for that of a later command.
    if (Entity* ship = FindShip(commands, false))
        ship->GetICapitalShip()->RemoveOldestPendingQueuedLevelChange();
    RemoveOldestPending(sender->GetIPlayer()->GetEconomy().FindStock(ResourceType::Credits)->pending);
}

} // namespace Velk
