#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/widgets/lists/ListWindow.h"
#include "engine/ui/widgets/mappings/UIMappingSource.h"

#include <optional>

namespace Velk
{

/// The header of a category, an input, or with neither a blank row.
struct UIMappingListItem
{
    std::optional<int> category = {};
    std::optional<int> input = {};
};

struct UIMappingListDef
{
    void Describe(Fields& fields);

    Rectangle area; ///< Relative to the parent's top-left corner.
    FontId fontId = FontId::Invalid;
    int itemHeight = 0;
    int itemTextOffsetFromLeft = 0;
    int nameWidth = 0; ///< The bindings are centred in what it leaves of a row.
    int scrollBarWidth = 0;
    int scrollWheelDelta = 0; ///< Pixels for each notch.
    int scrollBarDelta = 0;   ///< Files hold it, but the arrows step by their share of the range, as on every bar.
    BrushRef selectedItemBackdrop;
};

/// The inputs that the player may bind, by category, beside their bindings. It asks for the bindings in every frame, so
/// a change shows at once. A click selects a row; acting on it is the owner's affair.
class UIMappingList : public ListWindow<UIMappingListItem>, public WindowDef
{
public:
    /// The source is borrowed. The list is empty until it is refilled.
    explicit UIMappingList(const UIMappingSource& source) : ListWindow(u"UIMappingList"), source(source) {}

    void Describe(Fields& fields) override { def.Describe(fields); }
    void UpdateLayout() override { PlaceInParent(def.area); }

    /// Leaves nothing selected.
    void Refill();

    std::optional<int> GetSelectedRow() const { return selected; }

    /// Nothing while a header, a blank row or no row is selected.
    std::optional<int> GetSelectedInput() const { return selected ? GetItem(*selected).input : std::nullopt; }

private:
    int MeasureItem(int /*index*/, int /*width*/) const override { return def.itemHeight; }
    WindowImpl::ScrollBarMeasures GetScrollBarMeasures() const override;
    void OnItemCursorUp(const Row& row, Point /*point*/, CursorButton /*button*/) override { selected = row.index; }
    void OnItemRemoving(int /*index*/) override { selected.reset(); }
    void OnItemsCleared() override { selected.reset(); }

    void DrawItem(const Row& row, Point cursor) override;
    void DrawHeader(int category, const Rectangle& textArea) const;
    void DrawInput(int input, const Rectangle& textArea) const;

    const UIMappingSource& source;
    UIMappingListDef def;
    std::optional<int> selected;
};

} // namespace Velk
