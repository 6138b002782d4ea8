#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/PaintRecords.h"

namespace Velk
{

/// A record's place in the order of drawing.
struct PaintItem
{
    enum class Kind
    {
        Layered,
        Brush,
        BrushAdditive,
        Text,
        Rectangle,
        RectangleBorder,
        Line
    };

    Kind kind = Kind::Layered;
    int index = 0; ///< In the pool of that kind.
};

/// All that waits for the next flush: a pool of records of each kind, and the items that put them in order.
struct PaintList
{
    void Clear();

    FixedVector<PaintItem, 4000> items;
    FixedVector<LayeredItem, 2000> layeredItems;
    FixedVector<BrushItem, 4000> brushes;
    FixedVector<BrushItem, 10> brushesAdditive;
    FixedVector<TextItem, 200> texts;
    FixedVector<RectangleItem, 1000> rectangles;
    FixedVector<RectangleBorderItem, 200> rectangleBorders;
    FixedVector<LineItem, 20> lines;
};

inline void PaintList::Clear()
{
    items.Clear();
    layeredItems.Clear();
    brushes.Clear();
    brushesAdditive.Clear();
    texts.Clear();
    rectangles.Clear();
    rectangleBorders.Clear();
    lines.Clear();
}

} // namespace Velk
