#include "game/hud/topbar/TopWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

TopWindow::TopWindow(const PlayerSystem& players, const CommandSystem& commands)
    : Window(u"TopWindow"), source{players, commands}, creditsSummaryWindow(source, ResourceType::Credits),
      metalSummaryWindow(source, ResourceType::Metal), crystalSummaryWindow(source, ResourceType::Crystal)
{
    AddChildren(leftCap, rightCap, backdrop, creditsSummaryWindow, metalSummaryWindow, crystalSummaryWindow,
                shipSlotSummaryWindow, capitalShipSlotSummaryWindow);
    RegisterDef(u"TopBar");
}

void TopWindow::Describe(Fields& fields)
{
    fields("size", size);
    fields("creditsSummaryWindow", creditsSummaryWindow);
    fields("metalSummaryWindow", metalSummaryWindow);
    fields("crystalSummaryWindow", crystalSummaryWindow);
    fields("shipSlotSummaryWindow", shipSlotSummaryWindow);
    fields("capitalShipSlotSummaryWindow", capitalShipSlotSummaryWindow);
    fields("leftCap", leftCap);
    fields("rightCap", rightCap);
}

void TopWindow::UpdateLayout()
{
    const Window* screen = GetParent();
    if (!screen)
        return;

    const Rectangle& screenArea = screen->GetArea();
    const int centre = screenArea.left + screenArea.GetWidth() / 2;
    const int left = centre - size.width / 2;
    const Rectangle area = {left, 0, left + size.width, size.height};
    backdrop.SetArea(area);
    SetArea(area);
}

Rectangle TopWindow::GetResourceSummariesArea() const
{
    const Point topLeft = creditsSummaryWindow.GetArea().GetTopLeft();
    const Point bottomRight = crystalSummaryWindow.GetArea().GetBottomRight();
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void TopWindow::RenderAfterChildren(Point /*cursor*/)
{
    RenderStretchedBrush(HUDBrushes(source.players).GetHUDBrush(HUDBrushId::TopWindowOverlay), GetArea());
}

} // namespace Velk
