#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/widgets/lists/TextList.h"

#include <utility>

namespace Velk
{

/// A text list with a scroll bar and a backdrop, placed by its definition:
///
///     ScreenTextList mapList{u"mapList", [this] { ShowSelectedMap(); }};
class ScreenTextList : public TextList, public WindowDef
{
public:
    explicit ScreenTextList(StringView name, Action onSelectionChanged = {}, FontId font = FontId::ListItem);

    /// For a child that its owner describes, which is named by its label.
    explicit ScreenTextList(Action onSelectionChanged = {}, FontId font = FontId::ListItem)
        : ScreenTextList(StringView(), std::move(onSelectionChanged), font)
    {}

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// An owner that sets the area itself turns it off.
    void SetPlaceFromDefinition(bool isOn) { placeFromDefinition = isOn; }

    /// Relative to the parent's top-left corner.
    const Rectangle& GetDefinedArea() const { return definedArea; }

private:
    Rectangle definedArea;
    bool placeFromDefinition = true;
};

} // namespace Velk
