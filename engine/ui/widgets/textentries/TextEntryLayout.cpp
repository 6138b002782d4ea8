// Where the characters of a text entry lie, and which of them are in view.

#include "engine/foundation/math/Scalar.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/look/WindowImpl.h"
#include "engine/ui/widgets/textentries/TextEntry.h"

namespace Velk
{
namespace
{

/// The first index from `begin` that passes a test which all later ones pass too; `end` when none before it does.
int FindFirst(int begin, int end, auto passes)
{
    // Indices before `begin` are known to fail and those from `end` on are known to pass, so both
    // close in on the border between them. A range with `end` at or below `begin` is not probed at
    // all and gives `begin` back.
    while (begin < end)
    {
        const int middle = begin + (end - begin) / 2;
        if (passes(middle))
            end = middle;
        else
            begin = middle + 1;
    }
    return begin;
}

} // namespace

// One mask stands for each character, so an index into the text is also an index into what is
// shown.
TextEntry::Text TextEntry::GetDisplayText(int begin, int end) const
{
    const StringView text = edited.Slice(begin, end);
    if (!isMasked)
        return text;

    Text masks;
    masks.GetBuffer().AppendRepeated(WindowImpl::Get().GetPasswordMask(), int(text.size()));
    return masks;
}

// Measures the masks when the entry is masked, so that the caret, the scrolling and hits by the
// cursor agree with what is drawn.
int TextEntry::GetDisplayWidth(int begin, int end) const
{
    return FontSystem::Get().GetFont(font).GetTextWidth(GetDisplayText(begin, end));
}

/// As much of the text as is narrower than the room, at its left edge. The room shrinks by what it takes.
TextEntry::RenderInfo::Segment TextEntry::FitText(StringView text, Rectangle& room) const
{
    const auto measure = [&](int length) {
        return FontSystem::Get().GetFont(font).GetTextWidth(text.substr(0, length));
    };
    // The index of the first character that no longer fits is also the count of those that do.
    // With characters 10 wide and a room of 35, the widths 10, 20 and 30 fit and 40 does not, so
    // the length is 3; a room of exactly 30 takes only 2.
    const int length = FindFirst(0, int(text.size()), [&](int last) { return measure(last + 1) >= room.GetWidth(); });

    Rectangle taken = room;
    // Moving the left edge of the room to the end of this piece lets the next call continue right
    // behind it.
    taken.right = room.left = WrappingAdd(room.left, measure(length));
    return {text.substr(0, length), taken};
}

/// What the prefix leaves of the text area.
Rectangle TextEntry::GetEditedArea() const
{
    Rectangle room = WindowImpl::Get().GetTextEntryTextArea(GetArea());
    // Called only for its effect on the room; the segment itself is not needed here.
    FitText(prefix, room);
    return room;
}

void TextEntry::EnsureCaretVisible()
{
    const int caret = GetCaret();
    const int room = GetEditedArea().GetWidth();
    // A caret to the left of the view becomes the first character shown. Otherwise the view moves
    // right by as little as brings the caret in: with characters 10 wide, a room of 35, scroll 0
    // and the caret at 5, the widths 50 and 40 are too much and 30 fits, so scroll becomes 2.
    if (caret < scroll)
        scroll = caret;
    else
        scroll =
            FindFirst(scroll, edited.GetLength() - 1, [&](int first) { return GetDisplayWidth(first, caret) <= room; });
}

int TextEntry::GetCaretIndexAtPoint(Point point) const
{
    const int offset = WrappingSubtract(point.x, GetEditedArea().left);
    // A character's middle decides between its two sides. With characters 10 wide and nothing
    // scrolled, an offset of 14 lies before the middle of the second, at 15, and gives 1, while 16
    // gives 2. A point left of the area gives `scroll`, one beyond the text its length.
    return FindFirst(scroll, edited.GetLength(), [&](int index) {
        const int left = GetDisplayWidth(scroll, index);
        const int right = GetDisplayWidth(scroll, index + 1);
        return offset < left + (right - left) / 2;
    });
}

TextEntry::RenderInfo TextEntry::GetRenderInfo() const
{
    const WindowImpl& look = WindowImpl::Get();
    // Both ends are held to the part in view. With scroll at 4, a selection from 1 to 6 is drawn
    // from 4 to 6, and one from 1 to 3 becomes empty.
    const int selectionBegin = Max(scroll, edited.GetSelectionBegin());
    const int selectionEnd = Max(scroll, edited.GetSelectionEnd());
    Rectangle room = look.GetTextEntryTextArea(GetArea());

    RenderInfo info;
    // The order of the calls from here on is the order on screen, since each piece starts where
    // the one before it left the room. The caret's place has to be taken after the prefix and
    // before the other pieces, while the room still begins at the first character in view.
    info.prefix = FitText(prefix, room);
    const Point caretTop = room.GetTopLeft() + Point{GetDisplayWidth(scroll, GetCaret()), 0};
    info.beforeSelection = FitText(GetDisplayText(scroll, selectionBegin), room);
    info.selection = FitText(GetDisplayText(selectionBegin, selectionEnd), room);
    info.afterSelection = FitText(GetDisplayText(selectionEnd, edited.GetLength()), room);
    info.afterSelection.area.right = room.right;

    info.font = font;
    info.textColor = textColor;
    info.drawBackdrop = drawBackdrop;
    info.isFocused = IsFocused();
    info.caretArea = Rectangle::FromPositionAndSize(caretTop, {look.GetCaretWidth(), room.GetHeight()});
    info.caretOpacity = caretBlink.GetValue();
    return info;
}

void TextEntry::Render(Point cursor)
{
    const WindowImpl& look = WindowImpl::Get();
    caretBlink.Update(look.GetCaretBlinkRate(), Fader::AtEnd::Reverse);
    look.DrawTextEntry(*this, GetRenderInfo());
    // Runs after the drawing, so the frame shows the caret where it stood before this move.
    if (isSelecting)
        edited.MoveCaret(GetCaretIndexAtPoint(cursor), EditedText::Selection::Extend);
}

} // namespace Velk
