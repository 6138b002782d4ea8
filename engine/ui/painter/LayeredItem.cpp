#include "engine/ui/painter/LayeredItem.h"

#include "engine/ui/painter/WindowPainter.h"

namespace Velk
{

void LayeredItem::AddBrush(const BrushItem& item)
{
    Add(Kind::Brush, WindowPainter::Get().AddBrushItem(item));
}

void LayeredItem::AddBrushAdditive(const BrushItem& item)
{
    Add(Kind::BrushAdditive, WindowPainter::Get().AddBrushAdditiveItem(item));
}

void LayeredItem::AddText(const TextItem& item)
{
    Add(Kind::Text, WindowPainter::Get().AddTextItem(item));
}

void LayeredItem::AddRectangle(const RectangleItem& item)
{
    Add(Kind::Rectangle, WindowPainter::Get().AddRectangleItem(item));
}

void LayeredItem::Add(Kind kind, int index)
{
    layers.PushBack(index >= 0 ? Layer{kind, index} : Layer());
}

} // namespace Velk
