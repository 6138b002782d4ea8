/*
 * Draws a theme button in three layers, underlay, tinted theme picture and overlay, asking its
 * callback on each draw for the selection, theme and colour.
 */
#include "game/screens/setup/PlayerThemeButton.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"

namespace Velk
{

void PlayerThemeButtonDef::Describe(Fields& fields)
{
    fields("underlayOn", underlayOn);
    fields("underlayOff", underlayOff);
    fields("overlayOn", overlayOn);
    fields("overlayOff", overlayOff);
    fields("themeOffset", themeOffset);
    fields("themeOffsetWhenButtonDown", themeOffsetWhenButtonDown);
}

void PlayerThemeButton::Render(Point /*cursor*/)
{
    WindowPainter& painter = WindowPainter::Get();
    const bool isSelected = callback.IsSelected();
    // A selected button counts as held down, so its picture stays shifted after the release. The
    // offsets add up: (2, 2) and (1, 1) shift it by (3, 3).
    const bool isDown = isSelected || painter.GetCursor().IsHeldIn(GetArea());
    Point shift = {def.themeOffset.width, def.themeOffset.height};
    if (isDown)
        shift = {shift.x + def.themeOffsetWhenButtonDown.width, shift.y + def.themeOffsetWhenButtonDown.height};

    RenderBrushInArea(isSelected ? def.underlayOn : def.underlayOff, GetArea());
    if (const Brush* theme = callback.GetTheme())
    {
        // A theme's picture is small: it fills the middle half of the button.
        const Size size = GetArea().GetSize();
        // A quarter comes off each side: a 64 by 40 button leaves 32 by 20.
        const Rectangle middle = GetArea().Shrink(size.width / 4, size.height / 4, size.width / 4, size.height / 4);
        BrushItem item = MakeBrushItem(theme, middle.Offset(shift), BrushDrawMode::StretchBoth);
        item.color = callback.GetColor();
        painter.PaintBrushItem(item);
    }
    RenderBrushInArea(isSelected ? def.overlayOn : def.overlayOff, GetArea());
}

} // namespace Velk
