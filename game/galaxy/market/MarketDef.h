#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// The tuning of the resource market. Its prices follow the shift, a level between 0 and 1 that drifts from one random
/// target to the next. Times are in seconds.
struct MarketDef : Record
{
    void Describe(Fields& fields) override;

    // Credits per unit.
    float sellPrice = 0.0f; ///< What the market pays at shift 0.
    float buyPrice = 0.0f;  ///< What it asks at shift 0.
    float priceIncreaseAtMaxShift = 0.0f;

    // How long the drift to a target takes, in general and for the first target of a boom or crash.
    float minTimeForMarketChange = 0.0f;
    float maxTimeForMarketChange = 0.0f;
    float minTimeToCrashOrBoom = 0.0f;
    float maxTimeToCrashOrBoom = 0.0f;

    float minLengthOfCrashOrBoom = 0.0f;
    float maxLengthOfCrashOrBoom = 0.0f;

    // Where the targets lie.
    float normalMarketMinShift = 0.0f;
    float normalMarketMaxShift = 0.0f;
    float boomMinShift = 0.0f;
    float crashMaxShift = 0.0f;

    // A boom or crash begins when the net units bought pass both a number per player and a share of all that the
    // players hold. A net sale is negative.
    float boomThresholdPerPlayer = 0.0f;
    float crashThresholdPerPlayer = 0.0f;
    float netChangeForBoom = 0.0f;
    float netChangeForCrash = 0.0f;
};

} // namespace Velk
