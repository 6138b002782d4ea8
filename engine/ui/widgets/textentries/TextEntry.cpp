#include "engine/ui/widgets/textentries/TextEntry.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/WeakWindow.h"
#include "engine/ui/windows/input/TextClipboard.h"

namespace Velk
{
namespace
{

using Selection = EditedText::Selection;

constexpr StringView forbiddenInFileNames = u"\\/:*?\"<>|";
constexpr int leftward = -1;
constexpr int rightward = 1;

Selection GetSelectionOfModifiers()
{
    return MainWindow::Get().GetModifiers().isShiftDown ? Selection::Extend : Selection::Collapse;
}

} // namespace

void TextEntry::SetText(StringView text)
{
    edited.Replace(0, edited.GetLength(), text.substr(0, maxLength));
    scroll = 0;
    EnsureCaretVisible();
}

void TextEntry::SelectAll()
{
    edited.MoveCaret(0, EditedText::Selection::Collapse);
    edited.MoveCaret(edited.GetLength(), EditedText::Selection::Extend);
    EnsureCaretVisible();
}

bool TextEntry::IsCharAllowed(char16_t character) const
{
    if (character < u' ')
        return false;
    if (filter == Filter::FileName && forbiddenInFileNames.find(character) != StringView::npos)
        return false;
    if (filter == Filter::Digits && !IsDigit(character))
        return false;
    return !callback || callback->IsCharAllowed(*this, character);
}

bool TextEntry::OnCursorDown(Point point, CursorButton button)
{
    const Selection selection = GetSelectionOfModifiers();
    const int index = GetCaretIndexAtPoint(point);
    const bool selectsAll = selection == Selection::Collapse && !IsFocused() && index == edited.GetLength();
    if (selectsAll)
        edited.MoveCaret(0, Selection::Collapse);
    edited.MoveCaret(index, selectsAll ? Selection::Extend : selection);

    TakeFocus();
    isSelecting = true;
    return Window::OnCursorDown(point, button);
}

bool TextEntry::OnKeyEvent(const KeyEvent& event)
{
    using enum KeyEvent::Kind;
    switch (event.kind)
    {
    case Character:
        InsertChar(event.character, event.repeatCount);
        return true;
    case Space:
        InsertChar(u' ', event.repeatCount);
        return true;
    case Backspace:
        DeleteBesideCaret(leftward, event.repeatCount);
        return true;
    case Delete:
        DeleteBesideCaret(rightward, event.repeatCount);
        return true;
    case Left:
        MoveLeft(event.repeatCount);
        return true;
    case Right:
        MoveRight(event.repeatCount);
        return true;
    case Home:
        MoveCaret(0, GetSelectionOfModifiers());
        return true;
    case End:
        MoveCaret(edited.GetLength(), GetSelectionOfModifiers());
        return true;
    case Copy:
        CopySelection();
        return true;
    case Cut:
        CopySelection();
        DeleteSelection();
        return true;
    case Paste:
        PasteAtCaret();
        return true;
    default:
        return false;
    }
}

bool TextEntry::Replace(int begin, int end, StringView replacement)
{
    edited.Replace(begin, end, replacement);
    EnsureCaretVisible();

    const WeakWindow self(this);
    if (callback)
        callback->OnTextChanged(*this);
    return bool(self);
}

bool TextEntry::DeleteSelection()
{
    return !edited.HasSelection() || Replace(edited.GetSelectionBegin(), edited.GetSelectionEnd(), {});
}

void TextEntry::DeleteBesideCaret(int direction, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (!edited.HasSelection())
            edited.MoveCaret(GetCaret() + direction, Selection::Extend);
        if (!edited.HasSelection() || !DeleteSelection())
            return;
    }
}

void TextEntry::InsertChar(char16_t character, int count)
{
    if (count <= 0 || !DeleteSelection() || !IsCharAllowed(character))
        return;

    for (int i = 0; i < count && edited.GetLength() < maxLength; ++i)
    {
        if (!Replace(GetCaret(), GetCaret(), StringView(&character, 1)))
            return;
    }
}

void TextEntry::CopySelection() const
{
    if (!isMasked)
        CopyTextToClipboard(GetSelectedText());
}

void TextEntry::PasteAtCaret()
{
    Text offered;
    PasteTextFromClipboard(offered);
    if (!DeleteSelection())
        return;

    Text accepted;
    int room = maxLength - edited.GetLength();
    for (const char16_t character : offered.View())
    {
        if (room > 0 && IsCharAllowed(character))
        {
            accepted.Append(character);
            --room;
        }
    }
    if (!accepted.IsEmpty())
        Replace(GetCaret(), GetCaret(), accepted);
}

void TextEntry::MoveCaret(int index, Selection selection)
{
    edited.MoveCaret(index, selection);
    EnsureCaretVisible();
}

void TextEntry::MoveLeft(int count)
{
    if (GetSelectionOfModifiers() == Selection::Extend)
        MoveCaret(edited.FindWordBoundaryBefore(), Selection::Extend);
    else
        StepCaret(leftward, count);
}

void TextEntry::MoveRight(int count)
{
    if (GetSelectionOfModifiers() == Selection::Extend)
        MoveCaret(edited.FindWordBoundaryAfter(), Selection::Extend);
    else
        StepCaret(rightward, count);
}

void TextEntry::StepCaret(int direction, int count)
{
    if (count <= 0)
        return;

    // Dropping a selection takes the first step.
    const int steps = edited.HasSelection() ? count - 1 : count;
    MoveCaret(GetCaret() + direction * Min(steps, EditedText::maxLength), Selection::Collapse);
}

} // namespace Velk
