#include "engine/ui/look/WindowImplForVQ.h"

#include "engine/media/fonts/Font.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{
namespace
{

constexpr Color transparentBlack = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr TextFormat textEntryFormat = {HorizontalAlignment::Left, VerticalAlignment::Center};

Brush::Margins GetContentMargins(const Brush* brush)
{
    return brush ? brush->GetContentMargins() : Brush::Margins();
}

/// The thumb's picture reaches beyond the thumb by its content margins, but only along the bar.
Rectangle GetThumbBrushArea(const Brush* thumb, const ScrollBarView& view)
{
    const Rectangle& area = view.thumbArea;
    const Rectangle grown = thumb ? thumb->GetAreaForContent(area) : area;
    if (view.orientation == ScrollBarOrientation::Horizontal)
        return {grown.left, area.top, grown.right, area.bottom};
    return {area.left, grown.top, area.right, grown.bottom};
}

void DescribeScrollBar(const Window& bar, const ScrollBarView& view)
{
    WindowPainter& painter = WindowPainter::Get();
    if (!painter.ShowsWindowAreas())
        return;

    painter.OutlineArea(bar.GetArea(), NamedColor::DarkBlue, 2);
    painter.OutlineArea(view.thumbArea, NamedColor::Yellow);
    painter.OutlineArea(view.beginArrowArea, NamedColor::Green);
    painter.OutlineArea(view.endArrowArea, NamedColor::Red);
    painter.PaintText({FormatTempString("%d:%d:%d", view.minimum, view.position, view.maximum), bar.GetArea(),
                       NamedColor::White, FontId::Debugger, Font::GetTopLeftTextFormat()});
}

/// The row's alpha counts twice.
Color GetUnselectedColor(const TextListRowView& row)
{
    return row.color.WithAlpha(Square(row.blinkAlpha.value_or(row.color.alpha)));
}

void PaintStretched(const Window& widget, const BrushRef& brush, const Rectangle& area)
{
    WindowPainter::Get().PaintBrushItem(widget.MakeBrushItem(brush.GetBrush(), area, BrushDrawMode::StretchBoth));
}

} // namespace

void WindowImplForVQ::RegisterDefs(WindowDefs& defs)
{
    defs.AddWindowDef(def, nullptr, u"Common");
}

void WindowImplForVQ::UnregisterDefs(WindowDefs& defs)
{
    defs.RemoveWindowDef(def);
}

const ScrollBarDef& WindowImplForVQ::GetScrollBarDef(ScrollBarOrientation orientation) const
{
    return orientation == ScrollBarOrientation::Horizontal ? def.horizontalScrollBarDef : def.verticalScrollBarDef;
}

const Brush* WindowImplForVQ::GetScrollBarBackdropBrush(ScrollBarOrientation orientation) const
{
    return GetScrollBarDef(orientation).backdrop.GetBrush();
}

const Brush* WindowImplForVQ::GetScrollBarThumbBrush(ScrollBarOrientation orientation, bool isDragging) const
{
    const ScrollBarDef& bar = GetScrollBarDef(orientation);
    return (isDragging ? bar.thumbDragging : bar.thumb).GetBrush();
}

const Brush* WindowImplForVQ::GetScrollBarThumbOverlayBrush(ScrollBarOrientation orientation, bool isDragging) const
{
    const ScrollBarDef& bar = GetScrollBarDef(orientation);
    return (isDragging ? bar.thumbOverlayDragging : bar.thumbOverlay).GetBrush();
}

const Brush* WindowImplForVQ::GetScrollBarBeginArrowBrush(ScrollBarOrientation orientation) const
{
    return GetScrollBarDef(orientation).beginArrow.GetBrush();
}

const Brush* WindowImplForVQ::GetScrollBarEndArrowBrush(ScrollBarOrientation orientation) const
{
    return GetScrollBarDef(orientation).endArrow.GetBrush();
}

void WindowImplForVQ::DrawScrollBar(const Window& bar, const ScrollBarView& view) const
{
    const ScrollBarOrientation orientation = view.orientation;
    const BrushDrawMode stretch = orientation == ScrollBarOrientation::Horizontal ? BrushDrawMode::StretchHorizontal
                                                                                  : BrushDrawMode::StretchVertical;
    const Brush* thumb = GetScrollBarThumbBrush(orientation, view.isDragging);

    LayeredItem layers(LayeredItem::scrollBarKey);
    layers.AddBrush(bar.MakeBrushItem(GetScrollBarBackdropBrush(orientation), bar.GetArea(), stretch));
    layers.AddBrush(bar.MakeBrushItem(thumb, GetThumbBrushArea(thumb, view), stretch));
    layers.AddBrush(bar.MakeBrushItem(GetScrollBarThumbOverlayBrush(orientation, view.isDragging), view.thumbArea));
    layers.AddBrush(bar.MakeBrushItem(GetScrollBarBeginArrowBrush(orientation), view.beginArrowArea));
    layers.AddBrush(bar.MakeBrushItem(GetScrollBarEndArrowBrush(orientation), view.endArrowArea));
    WindowPainter::Get().AddLayeredItem(layers);
    DescribeScrollBar(bar, view);
}

Rectangle WindowImplForVQ::GetTextEntryTextArea(const Rectangle& area) const
{
    return GetContentMargins(def.textEntryDef.backdropBrush.GetBrush()).Shrink(area);
}

void WindowImplForVQ::DrawTextEntry(const Window& entry, const TextEntryView& view) const
{
    if (view.drawBackdrop)
        PaintStretched(entry, def.textEntryDef.backdropBrush, entry.GetArea());
    if (view.isFocused && view.selection.area.GetWidth() > 0)
        DrawSelectionHighlight(entry, view.selection.area);

    WindowPainter& painter = WindowPainter::Get();
    const Color textColor = entry.GetAlphaColor(view.textColor);
    for (const auto* segment : {&view.prefix, &view.beforeSelection, &view.selection, &view.afterSelection})
        painter.PaintText({segment->text, segment->area, textColor, view.font, textEntryFormat});

    if (view.isFocused)
        painter.PaintRectangle(view.caretArea, Color::Lerp(transparentBlack, NamedColor::White, view.caretOpacity));
}

void WindowImplForVQ::DrawSelectionHighlight(const Window& entry, const Rectangle& selectionArea) const
{
    const int inset = WrappingSubtract(0, def.textEntryDef.selectionAreaShrinkWidth);
    const Rectangle area = selectionArea.Shrink(inset, 0, inset, 0);

    WindowPainter& painter = WindowPainter::Get();
    painter.PaintRectangle(area, entry.GetAlphaColor(GetColors().textListSelectionBackdropColor));
    painter.AddRectangleBorder(area, entry.GetAlphaColor(GetColors().textListSelectionBorderColor), 1);
}

WindowImpl::ScrollBarMeasures WindowImplForVQ::GetTextListScrollBarMeasures() const
{
    return {.thickness = def.textListDef.scrollBarWidth, .wheelStep = def.textListDef.scrollWheelPositionMovement};
}

Brush::Margins WindowImplForVQ::GetTextListScrollBarMargins() const
{
    return GetContentMargins(def.textListDef.backdropBrush.GetBrush());
}

Rectangle WindowImplForVQ::AdjustTextListItemArea(const Rectangle& area) const
{
    return def.textListDef.contentMargins.Shrink(area);
}

TextFormat WindowImplForVQ::GetTextListItemFormat(bool wordWrap) const
{
    return {.vertical = wordWrap ? VerticalAlignment::Top : VerticalAlignment::Center,
            .noClip = true,
            .wordWrap = wordWrap};
}

void WindowImplForVQ::DrawTextListBackdrop(const Window& list, const Rectangle& area) const
{
    PaintStretched(list, def.textListDef.backdropBrush, area);
}

void WindowImplForVQ::DrawTextListItem(const Window& list, const TextListRowView& row) const
{
    if (row.isSelected)
        PaintStretched(list, def.textListDef.itemSelectedBackdropBrush, row.area);

    const Color color = list.GetAlphaColor(row.isSelected ? GetColors().highlight : GetUnselectedColor(row));
    const Rectangle textArea = row.area.Shrink(GetTextListItemTextOffset(), 0, 0, 0);
    WindowPainter::Get().PaintText({row.text, textArea, color, row.font, GetTextListItemFormat(row.wordWrap)});
}

} // namespace Velk
