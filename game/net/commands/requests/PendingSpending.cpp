/*
 * Keeps the resource changes that the sender expects from commands still under way. Entries join
 * at the back of each resource's list and leave from the front, so each add needs exactly one
 * later removal, in the same order.
 */
#include "game/net/commands/requests/PendingSpending.h"

#include "engine/foundation/records/Enum.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/records/Price.h"

namespace Velk
{
namespace
{

// The sign turns a price into a change of stock: 400 credits are appended as -400 when spent and
// as 400 when refunded.
void AddPendingChange(PlayerEconomy& economy, const Price& price, float sign)
{
    for (const ResourceType resource : EnumValues<ResourceType>())
        economy.FindStock(resource)->pending.PushBack(sign * price.GetAmount(resource));
}

} // namespace

void AddPendingSpending(PlayerEconomy& economy, const Price& spent)
{
    AddPendingChange(economy, spent, -1.0f);
}

void AddPendingRefund(PlayerEconomy& economy, const Price& refunded)
{
    AddPendingChange(economy, refunded, 1.0f);
}

void RemoveOldestPendingSpending(PlayerEconomy& economy)
{
    // An empty list is passed over, so a removal without an entry changes nothing.
    for (const ResourceType resource : EnumValues<ResourceType>())
        if (auto& pending = economy.FindStock(resource)->pending; !pending.IsEmpty())
            pending.RemoveAt(0);
}

} // namespace Velk
