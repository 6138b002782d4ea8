#include "engine/ui/widgets/lists/TextList.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/windows/WeakWindow.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr float doubleClickTime = 0.5f; ///< Seconds.
constexpr int shadowHeight = 1;

} // namespace

TextList::TextList(StringView name, FontId font, ListStyle style) : ListWindow(name, style), font(font) {}

const TextListItem* TextList::GetFirstSelectedItem() const
{
    const int index = GetFirstSelected();
    return IsValidIndex(index) ? &GetItem(index) : nullptr;
}

void TextList::SetItemSelected(int index, bool isSelected)
{
    if (isSelected)
        AddToSelection(index);
    else
        selectedIndices.Remove(index);
    NotifySelectionChanged();
}

void TextList::AddToSelection(int index)
{
    const bool isFull = maxSelected && selectedIndices.GetCount() >= *maxSelected;
    if (isFull || !IsValidIndex(index))
        return;

    if (!IsItemSelected(index))
        selectedIndices.PushBack(index);
    ScrollToItem(index);
}

void TextList::ClearSelection()
{
    selectedIndices.Clear();
    NotifySelectionChanged();
}

void TextList::SelectOnly(int index)
{
    const WeakWindow self(this);
    ClearSelection();
    if (self && IsValidIndex(index))
        SetItemSelected(index, true);
}

void TextList::SelectItemByText(StringView text)
{
    const std::span<const TextListItem> rows = GetItems();
    const auto match = std::ranges::find_if(rows, [text](const TextListItem& item) { return item.text == text; });
    SelectOnly(match == rows.end() ? 0 : int(match - rows.begin()));
}

void TextList::Refill(const std::function<void()>& fill)
{
    const TextListItem* selected = GetFirstSelectedItem();
    const DynamicString keptText = selected ? selected->text : DynamicString();
    const int keptPosition = GetScrollBar().GetPosition();
    ClearItems();
    fill();
    SelectItemByText(keptText);
    GetScrollBar().SetPosition(keptPosition);
}

void TextList::NotifySelectionChanged()
{
    if (onSelectionChanged.IsSet())
        onSelectionChanged.Run(*this);
    else if (GetParent())
        GetParent()->OnChildSelected(*this);
}

Rectangle TextList::AdjustItemArea(const Rectangle& itemArea) const
{
    return fullItemArea ? itemArea : ListWindow::AdjustItemArea(itemArea);
}

int TextList::MeasureItem(int index, int width) const
{
    const WindowImpl& look = WindowImpl::Get();
    const Font& rowFont = FontSystem::Get().GetFont(font);
    const TextListItem& item = GetItem(index);
    const TextFormat format = look.GetTextListItemFormat(item.wordWrap);
    const int textWidth = WrappingSubtract(width, look.GetTextListItemTextOffset());

    const int textHeight = item.wordWrap && !item.text.IsEmpty()
                               ? rowFont.GetTextHeight(item.text, textWidth, format)
                               : WrappingAdd(rowFont.GetLineHeight(), format.noShadow ? 0 : shadowHeight);
    return WrappingAdd(textHeight, itemSpacing);
}

void TextList::DrawItem(const Row& row, Point /*cursor*/)
{
    const TextListItem& item = GetItem(row.index);
    const std::optional<float> blinkAlpha = item.blink ? std::optional(item.GetBlinkAlpha()) : std::nullopt;
    WindowImpl::Get().DrawTextListItem(*this, {.text = item.text,
                                               .area = row.area,
                                               .font = font,
                                               .color = item.color,
                                               .blinkAlpha = blinkAlpha,
                                               .wordWrap = item.wordWrap,
                                               .isSelected = IsItemSelected(row.index)});
}

bool TextList::OnCursorDown(Point point, CursorButton button)
{
    TakeFocus();
    return ListWindow::OnCursorDown(point, button);
}

void TextList::OnItemCursorUp(const Row& row, Point /*point*/, CursorButton /*button*/)
{
    const bool wasSelected = IsItemSelected(row.index);
    const bool isDoubleClick = sinceClick.IsStarted() && sinceClick.GetElapsedTime() < doubleClickTime;
    sinceClick.Start();

    const WeakWindow self(this);
    if (toggleSelection)
        SetItemSelected(row.index, !wasSelected);
    else if (!wasSelected)
        SelectOnly(row.index);

    if (self && wasSelected && isDoubleClick && GetParent())
        GetParent()->OnChildActivated(*this);
}

bool TextList::OnKeyEvent(const KeyEvent& event)
{
    const bool isUp = event.kind == KeyEvent::Kind::Up;
    const bool isDown = event.kind == KeyEvent::Kind::Down;
    const int neighbour = GetFirstSelected() + (isUp ? -1 : 1);
    if (!(isUp || isDown) || selectedIndices.GetCount() != 1 || !IsValidIndex(neighbour))
        return false;

    SelectOnly(neighbour);
    return true;
}

bool TextList::OnInputEvent(const InputEvent& event)
{
    if (!AcceptsInputEvents() || event.type != InputEvent::Type::Step || GetItemCount() == 0)
        return false;

    SelectOnly(selectedIndices.IsEmpty() ? 0 : Clamp(GetFirstSelected() + event.stepY, 0, GetItemCount() - 1));
    return true;
}

} // namespace Velk
