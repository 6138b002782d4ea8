#pragma once

#include "engine/media/primitives/Prim2D.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

class MarketStats;

/// The line of one resource's price level on the market tab's graph: the newest sample at the right edge, the last 50
/// samples across, the oldest sample filling the left part while fewer exist. The level is the market's shift, from 0
/// at the bottom to 1 at the top.
class MarketGraphLineCoordGenerator final : public Prim2D::LineCoordGenerator
{
public:
    /// The history is borrowed; `resource` is metal or crystal.
    MarketGraphLineCoordGenerator(const MarketStats& stats, ResourceType resource) : stats(stats), resource(resource) {}

    float GetStartFraction() const override { return 0.0f; }
    bool HasRange() const override { return true; }

    /// 0 while no sample exists.
    float GetValue(float position) const override;

private:
    const MarketStats& stats;
    ResourceType resource;
};

} // namespace Velk
