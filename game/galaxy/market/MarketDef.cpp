#include "game/galaxy/market/MarketDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void MarketDef::Describe(Fields& fields)
{
    fields("sellPrice", sellPrice, notNegative);
    fields("buyPrice", buyPrice, positive);
    fields("priceIncreaseAtMaxShift", priceIncreaseAtMaxShift, notNegative);
    fields("minTimeForMarketChange", minTimeForMarketChange, notNegative);
    fields("maxTimeForMarketChange", maxTimeForMarketChange, notNegative);
    fields("minTimeToCrashOrBoom", minTimeToCrashOrBoom, notNegative);
    fields("maxTimeToCrashOrBoom", maxTimeToCrashOrBoom, notNegative);
    fields("minLengthOfCrashOrBoom", minLengthOfCrashOrBoom, notNegative);
    fields("maxLengthOfCrashOrBoom", maxLengthOfCrashOrBoom, notNegative);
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
