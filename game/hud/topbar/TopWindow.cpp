/*
 * Puts the top bar together and places it. The constructor wires the parts to the shared source,
 * card and galaxy, adds them as children and then applies the definition, whose keys are those of
 * Describe. UpdateLayout centres the bar on its parent. The area getters read where the children
 * stand at the moment, so they are of use only after a layout.
 */
#include "game/hud/topbar/TopWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

// The parts keep references to the source and the card inside this object, and the summaries array
// points at its windows, so the bar has to stay at the address where it was built.
TopWindow::TopWindow(const Galaxy& galaxy, const CommandSystem& commands)
    : Window(u"TopWindow"), source{galaxy.GetPlayerSystem(), commands},
      creditsSummaryWindow(source, economyInfoCard, ResourceType::Credits),
      metalSummaryWindow(source, economyInfoCard, ResourceType::Metal),
      crystalSummaryWindow(source, economyInfoCard, ResourceType::Crystal)
{
    using Indicator = UserInputActionButton::Indicator;
    openResearchButton.SetIndicator(Indicator::Research);
    openPlayersButton.SetIndicator(Indicator::Players);
    openNPCButton.SetIndicator(Indicator::NonPlayerFactions);
    toggleAttachedToEntityButton.SetIndicator(Indicator::ZoomToCursor);
    toggleScreenShotModeButton.SetIndicator(Indicator::ScreenShotMode);
    for (UserInputActionButton* button : GetButtons())
        button->SetGalaxy(&galaxy);
    // The caps and the backdrop lie below the rest.
    AddChildren(leftCap, rightCap, backdrop);
    AddDescribedChildren(*this);
    UseDefinition(*this, u"TopBar");
}

// A further button has to be listed here, with the array's size raised, or the constructor gives
// it no galaxy.
std::array<UserInputActionButton*, 6> TopWindow::GetButtons()
{
    return {&openEscapeMenuButton, &openResearchButton,           &openPlayersButton,
            &openNPCButton,        &toggleAttachedToEntityButton, &toggleScreenShotModeButton};
}

// The backdrop has no key, so the constructor adds it by name and UpdateLayout gives it its area.
void TopWindow::Describe(Fields& fields)
{
    fields("size", size);
    fields("creditsSummaryWindow", creditsSummaryWindow);
    fields("metalSummaryWindow", metalSummaryWindow);
    fields("crystalSummaryWindow", crystalSummaryWindow);
    fields("openEscapeMenuButton", openEscapeMenuButton);
    fields("openResearchButton", openResearchButton);
    fields("openPlayersButton", openPlayersButton);
    fields("openNPCButton", openNPCButton);
    fields("toggleAttachedToEntityButton", toggleAttachedToEntityButton);
    fields("toggleScreenShotModeButton", toggleScreenShotModeButton);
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
    // On a screen from 0 to 1920, a bar 1000 wide has its centre at 960 and runs from 460 to 1460.
    const int left = centre - size.width / 2;
    const Rectangle area = {left, 0, left + size.width, size.height};
    backdrop.SetArea(area);
    SetArea(area);
}

Rectangle TopWindow::GetResourceSummariesArea() const
{
    // Metal is not asked, so the result covers it only if the definition places it between the
    // other two.
    const Point topLeft = creditsSummaryWindow.GetArea().GetTopLeft();
    const Point bottomRight = crystalSummaryWindow.GetArea().GetBottomRight();
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Rectangle TopWindow::GetResearchButtonArea() const
{
    // The match is on the action a button carries, not on the member, and the first in this order
    // wins.
    for (const UserInputActionButton* button : {&openEscapeMenuButton, &openResearchButton, &openPlayersButton,
                                                &toggleScreenShotModeButton, &toggleAttachedToEntityButton})
        if (button->GetAction() == UserInputID::OpenResearchScreen)
            return button->GetArea();
    return {};
}

void TopWindow::RenderAfterChildren(Point /*cursor*/)
{
    // Painted in Render instead, the overlay would lie under the summaries and buttons.
    RenderStretchedBrush(HUDBrushes(source.players).GetHUDBrush(HUDBrushId::TopWindowOverlay), GetArea());
}

} // namespace Velk
