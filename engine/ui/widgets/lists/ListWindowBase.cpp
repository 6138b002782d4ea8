#include "engine/ui/widgets/lists/ListWindowBase.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/primitives/ClampedViewport.h"
#include "engine/ui/painter/WindowPainter.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <numeric>

namespace Velk
{
namespace
{

/// Whatever a definition file asks for, the heights of a full list add up within an int.
constexpr int maxItemHeight = maxInt / ListWindowBase::maxItems;

constexpr int itemAreaOutlineThickness = 2;

} // namespace

ListWindowBase::ListWindowBase(StringView name, ListStyle style) : Window(name), style(style)
{
    if (style.hasScrollBar)
        AddChild(scrollBar);
}

Rectangle ListWindowBase::AdjustItemArea(const Rectangle& itemArea) const
{
    return WindowImpl::Get().AdjustTextListItemArea(itemArea);
}

Brush::Margins ListWindowBase::GetScrollBarMargins() const
{
    return WindowImpl::Get().GetTextListScrollBarMargins();
}

WindowImpl::ScrollBarMeasures ListWindowBase::GetScrollBarMeasures() const
{
    return WindowImpl::Get().GetTextListScrollBarMeasures();
}

void ListWindowBase::OnAreaChanged()
{
    PlaceScrollBar();

    const int width = GetItemArea().GetWidth();
    for (int index = 0; index < GetItemCount(); ++index)
        UpdateItemHeight(index, width);
    UpdateScrollRange();
}

void ListWindowBase::PlaceScrollBar()
{
    const WindowImpl::ScrollBarMeasures measures = GetScrollBarMeasures();
    const int thickness = style.hasScrollBar ? measures.thickness : 0;
    areaBesideScrollBar = GetArea().Shrink(0, 0, thickness, 0);

    const Rectangle inside = GetScrollBarMargins().Shrink(GetArea());
    scrollBar.SetArea({WrappingSubtract(inside.right, thickness), inside.top, inside.right, inside.bottom});
    scrollBar.SetWheelStep(measures.wheelStep);
}

void ListWindowBase::UpdateItemHeight(int index, int width)
{
    const int height = Clamp(MeasureItem(index, width), 0, maxItemHeight);
    totalHeight += height - itemHeights[index];
    itemHeights[index] = height;
}

void ListWindowBase::AddRow()
{
    itemHeights.PushBack(0);
    UpdateItemHeight(GetItemCount() - 1, GetItemArea().GetWidth());
    UpdateScrollRange();
}

void ListWindowBase::RemoveRow(int index)
{
    totalHeight -= itemHeights[index];
    itemHeights.RemoveAt(index);
    UpdateScrollRange();
}

void ListWindowBase::ClearRows()
{
    totalHeight = 0;
    itemHeights.Clear();
    UpdateScrollRange();
}

void ListWindowBase::UpdateScrollRange()
{
    scrollBar.SetRange(0, totalHeight, Clamp(GetItemArea().GetHeight(), 0, totalHeight));
    UpdateFirstVisibleItem();
}

void ListWindowBase::UpdateFirstVisibleItem()
{
    firstVisible = 0;
    heightAboveFirstVisible = 0;
    for (const int height : itemHeights)
    {
        if (heightAboveFirstVisible + height > scrollBar.GetPosition())
            return;
        heightAboveFirstVisible += height;
        ++firstVisible;
    }
}

void ListWindowBase::ScrollToItem(int index)
{
    const int viewHeight = GetItemArea().GetHeight();
    if (viewHeight <= 0 || !IsValidIndex(index))
        return;

    const int top = std::accumulate(itemHeights.begin(), itemHeights.begin() + index, 0);
    const int roomAbove = viewHeight - itemHeights[index];
    if (top < heightAboveFirstVisible)
        scrollBar.SetPosition(top);
    else if (top - heightAboveFirstVisible >= roomAbove)
        scrollBar.SetPosition(top - roomAbove);
}

void ListWindowBase::ForEachVisibleItem(auto visit) const
{
    const Rectangle itemArea = GetItemArea();
    int top = WrappingAdd(itemArea.top, heightAboveFirstVisible - scrollBar.GetPosition());
    for (int index = firstVisible; index < GetItemCount() && top < itemArea.bottom; ++index)
    {
        const int bottom = WrappingAdd(top, itemHeights[index]);
        if (style.separateBatch || top >= itemArea.top)
            visit(Row{index, {itemArea.left, top, itemArea.right, bottom}});
        top = bottom;
    }
}

std::optional<Rectangle> ListWindowBase::FindRowArea(int index) const
{
    std::optional<Rectangle> found;
    ForEachVisibleItem([&](const Row& row) {
        if (row.index == index)
            found = row.area;
    });
    return found;
}

/// The edge between two rows belongs to the lower one.
std::optional<ListWindowBase::Row> ListWindowBase::FindRowAt(Point point) const
{
    std::optional<Row> found;
    ForEachVisibleItem([&](const Row& row) {
        if (row.area.Contains(point))
            found = row;
    });
    return found;
}

bool ListWindowBase::OnCursorDown(Point point, CursorButton button)
{
    if (const std::optional<Row> row = FindRowAt(point))
        OnItemCursorDown(*row, point, button);
    return true;
}

bool ListWindowBase::OnCursorUp(Point point, CursorButton button)
{
    if (const std::optional<Row> row = FindRowAt(point))
        OnItemCursorUp(*row, point, button);
    return true;
}

bool ListWindowBase::OnCursorQuery(Point point)
{
    if (const std::optional<Row> row = FindRowAt(point))
        OnItemCursorQuery(*row, point);
    return true;
}

bool ListWindowBase::OnScrollWheelMoved(Point /*point*/, float notches)
{
    scrollBar.ScrollBy(notches);
    return true;
}

void ListWindowBase::Render(Point /*cursor*/)
{
    if (style.drawBackdrop)
        WindowImpl::Get().DrawTextListBackdrop(*this, GetArea());
}

void ListWindowBase::RenderAfterChildren(Point cursor)
{
    if (style.separateBatch)
        DrawItemsClipped(cursor);
    else
        DrawItems(cursor);
    WindowPainter::Get().OutlineArea(GetItemArea(), NamedColor::White, itemAreaOutlineThickness);
}

void ListWindowBase::DrawItems(Point cursor)
{
    ForEachVisibleItem([&](const Row& row) { DrawItem(row, cursor); });
}

void ListWindowBase::DrawItemsClipped(Point cursor)
{
    WindowPainter& painter = WindowPainter::Get();
    painter.Flush();

    const D3D9Device& device = D3D9Device::Get();
    GraphicsDevice* graphics = device.GetGraphics();
    const Viewport viewport = MakeClampedViewport(GetItemArea());
    if (!graphics || viewport.area.GetWidth() <= 0 || viewport.area.GetHeight() <= 0)
        return;

    graphics->SetViewport(viewport);
    DrawItems(cursor);
    painter.Flush();
    graphics->SetViewport({Rectangle::FromPositionAndSize({}, device.GetBackBufferSize())});
}

} // namespace Velk
