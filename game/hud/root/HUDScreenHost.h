#pragma once

#include "game/screens/InGameScreenHost.h"

namespace Velk
{

class HUD;

/// What the HUD lets its in-game screens see of the windows beside them.
class HUDScreenHost final : public InGameScreenHost
{
public:
    /// The HUD is borrowed for the host's life.
    explicit HUDScreenHost(const HUD& hud) : hud(hud) {}

    void OpenChatEntry() override;
    bool IsInsideQuickMarketWindow(Point point) const override;

private:
    const HUD& hud;
};

} // namespace Velk
