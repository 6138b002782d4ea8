#pragma once

#include "game/session/LatencyText.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

/// The HUD's colours of how a value stands, opaque.
class HudStandingColors final : public StandingColors
{
public:
    Color GetNegativeColor() const override { return HUDColor::Get().GetNegativeColor(1.0f); }
    Color GetWarningColor() const override { return HUDColor::Get().GetWarningColor(1.0f); }
    Color GetPositiveColor() const override { return HUDColor::Get().GetPositiveColor(1.0f); }
};

} // namespace Velk
