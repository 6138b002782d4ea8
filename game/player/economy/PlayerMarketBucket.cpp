/*
 * Moves metal and crystal between a player's stock and its market offer, and keeps the asking
 * price of each. FindBucket picks the bucket for a resource, and both Change methods do nothing
 * when it finds none.
 */
#include "game/player/economy/PlayerMarketBucket.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/player/IPlayer.h"

#include <algorithm>
#include <cmath>

namespace Velk
{

void PlayerMarketBucket::ResourceBucket::Describe(Fields& fields)
{
    fields("pricePerc", pricePerc, proportion);
    fields("amount", amount, resourceAmount);
}

PlayerMarketBucket::ResourceBucket* PlayerMarketBucket::FindBucket(ResourceType resource)
{
    return resource == ResourceType::Metal ? &metal : resource == ResourceType::Crystal ? &crystal : nullptr;
}

const PlayerMarketBucket::ResourceBucket* PlayerMarketBucket::FindBucket(ResourceType resource) const
{
    // The cast is sound because the other overload changes nothing; it only picks an address.
    return const_cast<PlayerMarketBucket&>(*this).FindBucket(resource);
}

void PlayerMarketBucket::ChangeAmount(ResourceType resource, float delta, bool returnToOwner)
{
    ResourceBucket* bucket = FindBucket(resource);
    // A NaN would fail the test for above 0, reach the withdrawal and spoil the amount on offer.
    if (!bucket || !std::isfinite(delta))
        return;
    PlayerEconomy& economy = owner.GetIPlayer()->GetEconomy();
    if (delta > 0.0f)
    {
        // An offer of 50 from a stock of 30 moves 30. The lower bound keeps a stock below 0 from
        // shrinking the offer.
        const float moved = std::max(0.0f, std::min(delta, economy.GetResource(resource)));
        bucket->amount += moved;
        economy.AddResource(resource, -moved, ResourceChangeContext::LostToStockMarketBucket);
        return;
    }
    // Asking for 50 back from an offer of 20 removes 20; without returnToOwner those units leave
    // the offer and go nowhere else here.
    const float removed = std::min(-delta, bucket->amount);
    bucket->amount -= removed;
    if (returnToOwner)
        economy.AddResource(resource, removed, ResourceChangeContext::LostToStockMarketBucket);
}

void PlayerMarketBucket::ChangePricePerc(ResourceType resource, float delta)
{
    if (ResourceBucket* bucket = FindBucket(resource); bucket && std::isfinite(delta))
        bucket->pricePerc = Clamp(float(double(bucket->pricePerc) + delta), 0.0f, 1.0f);
}

void PlayerMarketBucket::Describe(Fields& fields)
{
    fields("metalResourceBucket", metal);
    fields("crystalResourceBucket", crystal);
}

std::uint32_t PlayerMarketBucket::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

} // namespace Velk
