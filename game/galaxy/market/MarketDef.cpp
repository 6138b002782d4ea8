#include "game/galaxy/market/MarketDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void MarketDef::Describe(Fields& fields)
{
    fields("sellPrice", sellPrice);
    fields("buyPrice", buyPrice, positive);
    fields("priceIncreaseAtMaxShift", priceIncreaseAtMaxShift);
    fields("minTimeForMarketChange", minTimeForMarketChange);
    fields("maxTimeForMarketChange", maxTimeForMarketChange);
    fields("minTimeToCrashOrBoom", minTimeToCrashOrBoom);
    fields("maxTimeToCrashOrBoom", maxTimeToCrashOrBoom);
    fields("minLengthOfCrashOrBoom", minLengthOfCrashOrBoom);
    fields("maxLengthOfCrashOrBoom", maxLengthOfCrashOrBoom);
    fields("normalMarketMinShift", normalMarketMinShift);
    fields("normalMarketMaxShift", normalMarketMaxShift);
    fields("boomThresholdPerPlayer", boomThresholdPerPlayer);
    fields("crashThresholdPerPlayer", crashThresholdPerPlayer);
    fields("boomMinShift", boomMinShift);
    fields("crashMaxShift", crashMaxShift);
    fields("netChangeForCrash", netChangeForCrash);
    fields("netChangeForBoom", netChangeForBoom);
}

} // namespace Velk
