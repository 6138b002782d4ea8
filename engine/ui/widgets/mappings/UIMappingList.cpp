#include "engine/ui/widgets/mappings/UIMappingList.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/WindowPainter.h"

namespace Velk
{

void UIMappingListDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("fontId", fontId);
    fields("itemHeight", itemHeight);
    fields("itemTextOffsetFromLeft", itemTextOffsetFromLeft);
    fields("nameWidth", nameWidth);
    fields("scrollBarWidth", scrollBarWidth);
    fields("scrollWheelDelta", scrollWheelDelta);
    fields("scrollBarDelta", scrollBarDelta);
    fields("selectedItemBackdrop", selectedItemBackdrop);
}

void UIMappingList::Refill()
{
    ClearItems();
    for (int category = 0; category < source.GetCategoryCount(); ++category)
    {
        AddItem({.category = category});
        for (const int input : source.ListInputs(category))
            AddItem({.input = input});
        AddItem({});
    }
}

WindowImpl::ScrollBarMeasures UIMappingList::GetScrollBarMeasures() const
{
    return {.thickness = def.scrollBarWidth, .wheelStep = def.scrollWheelDelta};
}

void UIMappingList::DrawItem(const Row& row, Point /*cursor*/)
{
    if (row.index == selected)
    {
        const Brush* backdrop = def.selectedItemBackdrop.GetBrush();
        WindowPainter::Get().PaintBrushItem(MakeBrushItem(backdrop, row.area, BrushDrawMode::StretchBoth));
    }

    const UIMappingListItem& item = GetItem(row.index);
    const Rectangle textArea = row.area.Shrink(def.itemTextOffsetFromLeft, 0, 0, 0);
    if (item.category)
        DrawHeader(*item.category, textArea);
    else if (item.input)
        DrawInput(*item.input, textArea);
}

void UIMappingList::DrawHeader(int category, const Rectangle& textArea) const
{
    const Color color = GetAlphaColor(WindowImpl::Get().GetColors().highlight);
    AddTextPaintItem(source.GetCategoryText(category), textArea, color, def.fontId, Font::GetLeftCenteredTextFormat());
}

void UIMappingList::DrawInput(int input, const Rectangle& textArea) const
{
    const Rectangle mappingsArea = textArea.Shrink(def.nameWidth, 0, 0, 0);
    const Rectangle nameArea = {textArea.left, textArea.top, mappingsArea.left, textArea.bottom};
    const Color color = GetAlphaColor();
    AddTextPaintItem(source.GetInputText(input), nameArea, color, def.fontId, Font::GetLeftCenteredTextFormat());
    AddTextPaintItem(source.GetMappingsText(input), mappingsArea, color, def.fontId,
                     Font::GetCenteredClippedTextFormat());
}

} // namespace Velk
