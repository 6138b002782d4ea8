#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/look/WindowImpl.h"
#include "engine/ui/widgets/scrollbars/ScrollBar.h"
#include "engine/ui/windows/Window.h"

#include <optional>

namespace Velk
{

struct ListStyle
{
    bool hasScrollBar = true; ///< The wheel scrolls the list either way.
    bool drawBackdrop = true;

    /// The rows are flushed on their own and cut at the edges of the item area. Otherwise they join the frame's other
    /// records uncut, and a row that begins above the area is left out.
    bool separateBatch = true;
};

/// The part of a ListWindow that knows no more of a row than its height: layout, scrolling and finding the rows in
/// view. The scroll bar's position is in pixels from the top of the first row.
class ListWindowBase : public Window
{
public:
    static constexpr int maxItems = 10000;

    int GetItemCount() const { return itemHeights.GetCount(); }
    bool IsValidIndex(int index) const { return itemHeights.IsValidIndex(index); }

    /// The area that the rows fill.
    Rectangle GetItemArea() const { return AdjustItemArea(areaBesideScrollBar); }

    /// Nothing for a row that is out of view. One that is partly in view reaches beyond the item area.
    std::optional<Rectangle> FindRowArea(int index) const;

    /// Does nothing for an index that no row has.
    void ScrollToItem(int index);

    /// While the user holds the scroll bar, a list that follows its newest row stays where it is.
    bool IsScrollHeld() const { return scrollBar.IsPressed(); }

    /// The last row into view, unless the user holds the scroll bar.
    void FollowLastItem()
    {
        if (!IsScrollHeld())
            ScrollToItem(GetItemCount() - 1);
    }

    ScrollBar& GetScrollBar() { return scrollBar; }
    const ScrollBar& GetScrollBar() const { return scrollBar; }

protected:
    struct Row
    {
        int index = 0;
        Rectangle area;
    };

    ListWindowBase(StringView name, ListStyle style);

    /// The height of a row of that width. It is asked when the row is added, and at each layout.
    virtual int MeasureItem(int index, int width) const = 0;
    virtual void DrawItem(const Row& row, Point cursor) = 0;

    virtual void OnItemCursorDown(const Row& /*row*/, Point /*point*/, CursorButton /*button*/) {}
    virtual void OnItemCursorUp(const Row& /*row*/, Point /*point*/, CursorButton /*button*/) {}
    virtual void OnItemCursorQuery(const Row& /*row*/, Point /*point*/) {}

    // Unless a list says otherwise, the look decides these.
    virtual Rectangle AdjustItemArea(const Rectangle& itemArea) const;
    virtual Brush::Margins GetScrollBarMargins() const;
    virtual WindowImpl::ScrollBarMeasures GetScrollBarMeasures() const;

    // For the class that holds the items, after it has made the same change to them.
    void AddRow();
    void RemoveRow(int index);
    void ClearRows();

    void OnAreaChanged() override;
    bool OnCursorDown(Point point, CursorButton button) override;
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnCursorQuery(Point point) override;
    bool OnScrollWheelMoved(Point point, float notches) override;
    void Render(Point cursor) override;
    void RenderAfterChildren(Point cursor) override;

private:
    void PlaceScrollBar();
    void UpdateItemHeight(int index, int width);
    void UpdateScrollRange();
    void UpdateFirstVisibleItem();

    void ForEachVisibleItem(auto visit) const;
    std::optional<Row> FindRowAt(Point point) const;
    void DrawItems(Point cursor);
    void DrawItemsClipped(Point cursor);

    ListStyle style;
    ScrollBar scrollBar{u"InternalScrollBar", ScrollBarOrientation::Vertical, [this] { UpdateFirstVisibleItem(); }};
    Rectangle areaBesideScrollBar;

    DynamicVector<int> itemHeights;
    int totalHeight = 0;
    int firstVisible = 0;
    int heightAboveFirstVisible = 0;
};

} // namespace Velk
