#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/time/Timer.h"
#include "engine/ui/widgets/WidgetAction.h"
#include "engine/ui/widgets/lists/ListWindow.h"
#include "engine/ui/widgets/lists/TextListItem.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace Velk
{

class TextList;

class TextListCallback
{
public:
    virtual ~TextListCallback() = default;
    virtual void OnSelectionChanged(TextList& list) = 0;
};

/// A list of texts to choose from. A click selects a row, and a second one soon after calls the parent's
/// OnChildActivated. Removing any row clears the selection.
class TextList : public ListWindow<TextListItem>
{
public:
    using Action = WidgetAction<TextList, TextListCallback, &TextListCallback::OnSelectionChanged>;

    static constexpr int noSelection = -1;

    explicit TextList(StringView name, FontId font = FontId::ListItem, ListStyle style = {});

    /// It hears of every request to change the selection, whatever came of it. Without one, the parent's
    /// OnChildSelected does.
    void SetCallback(Action action) { onSelectionChanged = std::move(action); }

    /// A full selection refuses further rows. There is no limit at first.
    void SetMaxSelected(std::optional<int> limit) { maxSelected = limit; }

    /// Whether a click adds a row to the selection or takes it out, instead of selecting it alone.
    void SetToggleSelection(bool toggles) { toggleSelection = toggles; }

    // Each shows at the next layout.
    void SetFullItemArea(bool ignoresMargins) { fullItemArea = ignoresMargins; }
    void SetItemSpacing(int pixels) { itemSpacing = pixels; }
    int GetItemSpacing() const { return itemSpacing; }

    /// In the order in which they were selected.
    std::span<const int> GetSelectedIndices() const { return selectedIndices; }
    bool IsItemSelected(int index) const { return selectedIndices.Contains(index); }
    int GetFirstSelected() const { return selectedIndices.IsEmpty() ? noSelection : selectedIndices.Front(); }

    /// Null without a selection.
    const TextListItem* GetFirstSelectedItem() const;

    /// Selecting a row scrolls it into view.
    void SetItemSelected(int index, bool isSelected);
    void ClearSelection();

    /// Clears the selection, and then selects the row.
    void SelectOnly(int index);

    /// The first row with exactly that text, or else the first of all.
    void SelectItemByText(StringView text);

    /// Empties the list for `fill` to add the rows anew, then selects the row with the text that was selected, or else
    /// the first, and puts the scroll position back as near as the new rows allow.
    void Refill(const std::function<void()>& fill);

protected:
    int MeasureItem(int index, int width) const override;
    void DrawItem(const Row& row, Point cursor) override;
    Rectangle AdjustItemArea(const Rectangle& itemArea) const override;
    void OnItemCursorUp(const Row& row, Point point, CursorButton button) override;
    void OnItemRemoving(int /*index*/) override { ClearSelection(); }
    void OnItemsCleared() override { ClearSelection(); }

    void OnAddedToTree() override { RegisterWithFocusGroup(); }
    bool OnCursorDown(Point point, CursorButton button) override;
    bool OnKeyEvent(const KeyEvent& event) override;
    bool OnInputEvent(const InputEvent& event) override;

private:
    void AddToSelection(int index);
    void NotifySelectionChanged();

    Action onSelectionChanged;
    FontId font;
    int itemSpacing = 0;
    bool fullItemArea = false;

    DynamicVector<int> selectedIndices;
    std::optional<int> maxSelected;
    bool toggleSelection = false;
    Timer sinceClick;
};

} // namespace Velk
