#include "engine/ui/widgets/lists/ScreenTextList.h"

#include "engine/foundation/records/Fields.h"

#include <utility>

namespace Velk
{

ScreenTextList::ScreenTextList(StringView name, Action onSelectionChanged, FontId font) : TextList(name, font)
{
    SetCallback(std::move(onSelectionChanged));
}

void ScreenTextList::Describe(Fields& fields)
{
    int itemGap = GetItemSpacing();
    fields("area", definedArea);
    fields("itemGap", itemGap);
    SetItemSpacing(itemGap);
}

void ScreenTextList::UpdateLayout()
{
    if (placeFromDefinition)
        PlaceInParent(definedArea);
}

} // namespace Velk
