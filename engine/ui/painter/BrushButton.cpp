#include "engine/ui/painter/BrushButton.h"

#include "engine/ui/painter/WindowPainter.h"

namespace Velk
{

void PaintBrushButton(const BrushButton& button)
{
    WindowPainter& painter = WindowPainter::Get();
    const BrushButton::Skin& skin = button.isSelected ? button.selected : button.unselected;
    const Color white = Color().WithAlpha(button.alpha);

    Rectangle iconArea = button.area.Offset(button.iconOffset);
    if (button.isSelected || painter.GetCursor().IsHeldIn(button.area))
        iconArea = iconArea.Offset(button.pressedIconOffset);

    constexpr BrushDrawMode mode = BrushDrawMode::Centered;
    painter.PaintBrushItem({skin.backdrop, button.area, white, mode, {button.isEnabled, button.isFocused}});
    painter.PaintBrush(button.icon, button.iconColor, iconArea);
    painter.PaintBrushItem({skin.overlay, button.area, white, mode, {.focused = button.isFocused}});
}

} // namespace Velk
