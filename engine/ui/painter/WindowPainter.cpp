/*
 * Stores what windows paint until Flush hands it to a PaintListRenderer and empties the list.
 * Painting takes two steps: the record goes into the pool of its kind, then AddPaintItem appends
 * an item with the record's index, which fixes its place in the order. The methods that only add a
 * record return that index, for a layer to refer to.
 */
#include "engine/ui/painter/WindowPainter.h"

#include "engine/ui/painter/PaintListRenderer.h"

namespace Velk
{
namespace
{

// Pool indices start at 0, so this can't be mistaken for one.
constexpr int refused = -1;

template<class Item, int Capacity>
int AddToPool(FixedVector<Item, Capacity>& pool, const Item& item)
{
    // The pool for lines holds 20, so the first 20 get the indices 0 to 19 and the next gets -1.
    if (pool.IsFull())
        return refused;
    pool.EmplaceBack(item);
    return pool.GetCount() - 1;
}

} // namespace

PaintList& WindowPainter::GetList()
{
    if (!list)
        list = std::make_unique<PaintList>();
    return *list;
}

int WindowPainter::AddBrushItem(const BrushItem& item)
{
    return item.brush ? AddToPool(GetList().brushes, item) : refused;
}

int WindowPainter::AddBrushAdditiveItem(const BrushItem& item)
{
    return item.brush ? AddToPool(GetList().brushesAdditive, item) : refused;
}

int WindowPainter::AddTextItem(const TextItem& item)
{
    return item.text.IsEmpty() ? refused : AddToPool(GetList().texts, item);
}

int WindowPainter::AddRectangleItem(const RectangleItem& item)
{
    return AddToPool(GetList().rectangles, item);
}

void WindowPainter::AddPaintItem(PaintItem::Kind kind, int index)
{
    // A refused record gets no item, so the renderer never looks up index -1 from here. If the
    // items are full instead, the record stays in its pool undrawn until the next Clear.
    if (index != refused)
        AddToPool(GetList().items, {kind, index});
}

void WindowPainter::PaintBrushItem(const BrushItem& item)
{
    AddPaintItem(PaintItem::Kind::Brush, AddBrushItem(item));
}

void WindowPainter::PaintBrushAdditiveItem(const BrushItem& item)
{
    AddPaintItem(PaintItem::Kind::BrushAdditive, AddBrushAdditiveItem(item));
}

void WindowPainter::PaintBrush(const Brush* brush, const Color& color, const Rectangle& area)
{
    PaintBrushItem({brush, area, color});
}

void WindowPainter::PaintText(const TextItem& item)
{
    AddPaintItem(PaintItem::Kind::Text, AddTextItem(item));
}

void WindowPainter::PaintRectangle(const Rectangle& area, const Color& color, const Texture* texture)
{
    AddPaintItem(PaintItem::Kind::Rectangle, AddRectangleItem({area, color, texture}));
}

void WindowPainter::AddRectangleBorder(const Rectangle& area, const Color& color, int thickness)
{
    AddPaintItem(PaintItem::Kind::RectangleBorder, AddToPool(GetList().rectangleBorders, {area, color, thickness}));
}

void WindowPainter::AddLineItem(std::span<const Point> points, const Color& color)
{
    LineItem line = {.color = color};
    for (const Point point : points)
        line.points.PushBack(point);
    AddPaintItem(PaintItem::Kind::Line, AddToPool(GetList().lines, line));
}

void WindowPainter::AddLayeredItem(const LayeredItem& item)
{
    AddPaintItem(PaintItem::Kind::Layered, AddToPool(GetList().layeredItems, item));
}

void WindowPainter::OutlineArea(const Rectangle& area, NamedColor color, int thickness)
{
    if (showsWindowAreas)
        AddRectangleBorder(area, color, thickness);
}

void WindowPainter::Flush()
{
    // The renderer reads the list, the cursor and the sinks by reference, so the list may be
    // cleared only after Render returns. Indices handed out earlier are void from then on.
    PaintListRenderer(GetList(), cursor, debugSinks).Render();
    GetList().Clear();
}

} // namespace Velk
