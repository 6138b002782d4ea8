#pragma once

#include "engine/foundation/math/Color.h"
#include "game/effects/EffectView.h"
#include "game/effects/ExhaustTrailEffect.h"

namespace Velk
{

/// One camera that sees everything near it and draws its trails into one batch; one player shows in red and every
/// other in blue, both half transparent.
struct WatchingEffectView final : EffectView
{
    explicit WatchingEffectView(int redPlayerIndex) : redPlayerIndex(redPlayerIndex) {}

    int GetActiveCameraCount() const override { return 1; }
    bool IsInView(const Entity&, int) const override { return true; }
    bool IsNearby(const Entity&, int) const override { return true; }
    ExhaustTrailBatch* GetTrailBatch(int) override { return &batch; }
    Color GetPlayerColor(int playerIndex) const override
    {
        return playerIndex == redPlayerIndex ? Color(1.0f, 0.0f, 0.0f, 0.5f) : Color(0.0f, 0.0f, 1.0f, 0.5f);
    }

    int redPlayerIndex;
    ExhaustTrailBatch batch;
};

} // namespace Velk
