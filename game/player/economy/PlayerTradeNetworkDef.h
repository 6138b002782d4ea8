#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// How much a long trade route is worth.
struct PlayerTradeNetworkDef : Record
{
    void Describe(Fields& fields) override;

    /// Added to the income bonus of a player's trade ports for each jump of its longest route.
    float incomeRateBonusPerLongestNodeDistanceNode = 0.0f;
};

} // namespace Velk
