#include "game/galaxy/market/MarketDef.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/records/TimeSpan.h"

namespace Velk
{
namespace
{

/// What the game divides the sell price by.
constexpr ValueBounds buyPriceBounds = PositiveUpTo(mostResources);

} // namespace

void MarketDef::Describe(Fields& fields)
{
    // Credits for a unit, held as every price is. The sell price rises with the buy price in their ratio, so the
    // market never pays more for a unit than it asks for one at the same shift, which would pay a player without end
    // for buying and selling again.
    fields("sellPrice", sellPrice, resourceAmount);
    fields("buyPrice", buyPrice, buyPriceBounds);
    if (fields.IsReading() && resourceAmount.Contains(sellPrice) && buyPriceBounds.Contains(buyPrice) &&
        buyPrice < sellPrice)
        ReportError("buyPrice is %g, which the game cannot take; it must be no less than the sellPrice, %g.\n",
                    buyPrice, sellPrice);
    fields("priceIncreaseAtMaxShift", priceIncreaseAtMaxShift, resourceAmount);
    fields("minTimeForMarketChange", minTimeForMarketChange, timeSpanBounds);
    fields("maxTimeForMarketChange", maxTimeForMarketChange, timeSpanBounds);
    fields("minTimeToCrashOrBoom", minTimeToCrashOrBoom, timeSpanBounds);
    fields("maxTimeToCrashOrBoom", maxTimeToCrashOrBoom, timeSpanBounds);
    fields("minLengthOfCrashOrBoom", minLengthOfCrashOrBoom, timeSpanBounds);
    fields("maxLengthOfCrashOrBoom", maxLengthOfCrashOrBoom, timeSpanBounds);
    fields("normalMarketMinShift", normalMarketMinShift, proportion);
    fields("normalMarketMaxShift", normalMarketMaxShift, proportion);
    fields("boomThresholdPerPlayer", boomThresholdPerPlayer, finite);
    fields("crashThresholdPerPlayer", crashThresholdPerPlayer, finite);
    fields("boomMinShift", boomMinShift, proportion);
    fields("crashMaxShift", crashMaxShift, proportion);
    fields("netChangeForCrash", netChangeForCrash, finite);
    fields("netChangeForBoom", netChangeForBoom, finite);
}

} // namespace Velk
