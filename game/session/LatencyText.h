#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/FixedString.h"

namespace Velk
{

/// The HUD's colours of how a value stands, which the HUD implements. Until it does, every one is white.
class StandingColors
{
public:
    virtual ~StandingColors() = default;

    virtual Color GetNegativeColor() const { return {}; }
    virtual Color GetWarningColor() const { return {}; }
    virtual Color GetPositiveColor() const { return {}; }
};

/// A player's latency as the lobby and the player screens show it.
struct LatencyText
{
    FixedString<256> text; ///< Half the round trip in whole milliseconds.
    Color color;
};

/// From a round trip of `latency` seconds: the colour runs from the negative one at 1000 ms or more through the warning
/// one at 525 ms to the positive one at 50 ms or less, its alpha multiplied by `alpha`.
LatencyText FormatLatency(float latency, float alpha, const StandingColors& colors = StandingColors());

} // namespace Velk
