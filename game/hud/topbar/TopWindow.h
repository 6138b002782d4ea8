#pragma once

#include "engine/foundation/math/Size.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"
#include "game/hud/topbar/TopBarParts.h"

namespace Velk
{

/// The strip at the top of the screen during a game, centred: the local player's credits, metal and crystal, its free
/// supply and capital-ship slots, and the caps at its ends, over the race's backdrop and under its overlay. It keeps
/// no state of the game: every number is read from the local player in each frame.
class TopWindow final : public Window, public WindowDef
{
public:
    TopWindow(const PlayerSystem& players, const CommandSystem& commands);

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// From the credits' top-left corner to the crystal's bottom-right one, on the screen.
    Rectangle GetResourceSummariesArea() const;
    const Rectangle& GetShipSlotSummaryArea() const { return shipSlotSummaryWindow.GetArea(); }
    const Rectangle& GetCapitalShipSlotSummaryArea() const { return capitalShipSlotSummaryWindow.GetArea(); }

    const EconomySummaryWindow& GetSummary(int resource) const { return *summaries[resource]; }
    const TopBarCapWindow& GetLeftCap() const { return leftCap; }
    const TopBarCapWindow& GetRightCap() const { return rightCap; }

private:
    void RenderAfterChildren(Point cursor) override;

    TopBarSource source;
    Size size;
    EconomySummaryWindow creditsSummaryWindow;
    EconomySummaryWindow metalSummaryWindow;
    EconomySummaryWindow crystalSummaryWindow;
    ShipSlotSummaryWindow shipSlotSummaryWindow{source};
    CapitalShipSlotSummaryWindow capitalShipSlotSummaryWindow{source};
    TopBarCapWindow leftCap{u"leftCap", source, true};
    TopBarCapWindow rightCap{u"rightCap", source, false};
    TopWindowBackdrop backdrop{source};
    const EconomySummaryWindow* summaries[3] = {&creditsSummaryWindow, &metalSummaryWindow, &crystalSummaryWindow};
};

} // namespace Velk
