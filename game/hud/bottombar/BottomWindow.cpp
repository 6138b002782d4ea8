#include "game/hud/bottombar/BottomWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/brushes/HUDBrushes.h"

namespace Velk
{

BottomWindow::BottomWindow(const Galaxy& galaxy)
    : Window(u"BottomWindow"), galaxy(galaxy), userInputGridWindow(galaxy.GetPlayerSystem())
{
    toggleScuttleButton.SetIndicator(UserInputActionButton::Indicator::Scuttle);
    for (UserInputActionButton* button :
         {&openEntityDetailsButton, &toggleScuttleButton, &pingButton, &toggleIsAutoPlaceModuleActiveButton})
        button->SetGalaxy(&galaxy);
    AddChildren(userInputGridWindow, openEntityDetailsButton, toggleScuttleButton, pingButton,
                toggleIsAutoPlaceModuleActiveButton);
    RegisterDef(windowDefName);
}

void BottomWindow::Describe(Fields& fields)
{
    if (!fields.IsReading())
        return;
    fields("size", size);
    fields("userInputGridWindow", userInputGridWindow);
    fields("openEntityDetailsButton", openEntityDetailsButton);
    fields("toggleScuttleButton", toggleScuttleButton);
    fields("pingButton", pingButton);
    fields("toggleIsAutoPlaceModuleActiveButton", toggleIsAutoPlaceModuleActiveButton);
}

void BottomWindow::UpdateLayout()
{
    const Window* parent = GetParent();
    if (!parent)
        return;
    SetArea(CalcArea(parent->GetArea()));
}

Rectangle BottomWindow::CalcArea(const Rectangle& parentArea) const
{
    const int left = parentArea.left + parentArea.GetWidth() / 2 - size.width / 2;
    return {left, parentArea.bottom - size.height, left + size.width, parentArea.bottom};
}

void BottomWindow::Render(Point /*cursor*/)
{
    RenderStretchedBrush(HUDBrushes(galaxy.GetPlayerSystem()).GetHUDBrush(HUDBrushId::BottomWindowBackdrop), GetArea());
}

void BottomWindow::RenderAfterChildren(Point /*cursor*/)
{
    RenderStretchedBrush(HUDBrushes(galaxy.GetPlayerSystem()).GetHUDBrush(HUDBrushId::BottomWindowOverlay), GetArea());
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::White);
}

} // namespace Velk
