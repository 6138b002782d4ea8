#include "engine/ui/widgets/WidgetLabel.h"

#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

Rectangle GetAreaBesideLabel(const Window& widget, int labelWidth)
{
    return widget.GetArea().Shrink(labelWidth, 0, 0, 0);
}

void RenderWidgetLabel(const Window& widget, int labelWidth, StringView text, FontId font)
{
    constexpr TextFormat clippedLine = {HorizontalAlignment::Left, VerticalAlignment::Center};
    const Rectangle labelArea = widget.ToScreen({0, 0, labelWidth, widget.GetArea().GetHeight()});

    WindowPainter& painter = WindowPainter::Get();
    painter.PaintText({text, labelArea, widget.GetAlphaColor(), font, clippedLine});
    painter.OutlineArea(widget.GetArea(), NamedColor::White);
    painter.OutlineArea(labelArea, NamedColor::Green);
}

} // namespace Velk
