#pragma once

#include "engine/foundation/time/Fader.h"
#include "engine/ui/look/WidgetViews.h"
#include "engine/ui/widgets/textentries/EditedText.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class TextEntry;

class TextEntryCallback
{
public:
    virtual ~TextEntryCallback() = default;

    /// Asked only of characters that the entry's own filter lets through.
    virtual bool IsCharAllowed(const TextEntry& /*entry*/, char16_t /*character*/) const { return true; }

    /// After each change that the user makes.
    virtual void OnTextChanged(TextEntry& /*entry*/) {}
};

/// A line of text that the user edits. It scrolls sideways to keep the caret in view. With Shift, a click, Home and End
/// extend the selection, and the arrow keys extend it by a word.
class TextEntry : public Window
{
public:
    using RenderInfo = TextEntryView;
    using Text = EditedText::Text;

    /// None of them lets a control character through.
    enum class Filter
    {
        Any,
        FileName,
        Digits
    };

    /// The callback is borrowed; null for none.
    explicit TextEntry(StringView name, TextEntryCallback* callback = nullptr) : Window(name), callback(callback) {}

    StringView GetText() const { return edited.GetText(); }

    /// Cuts it to the maximum length and puts the caret at its end. It is not filtered, and tells nobody.
    void SetText(StringView text);

    /// The whole text, with the caret at its end.
    void SelectAll();

    int GetCaret() const { return edited.GetCaret(); }
    int GetSelectionLength() const { return edited.GetSelectionEnd() - edited.GetSelectionBegin(); }
    StringView GetSelectedText() const { return edited.Slice(edited.GetSelectionBegin(), edited.GetSelectionEnd()); }

    /// A text that is longer already stays.
    void SetMaxLength(int length) { maxLength = Clamp(length, 0, EditedText::maxLength); }
    void SetFilter(Filter newFilter) { filter = newFilter; }
    bool IsCharAllowed(char16_t character) const;

    /// As for a password: it shows a mask for each character, and gives nothing to the clipboard.
    void SetMasked(bool masked) { isMasked = masked; }

    /// Shown before the text, and not edited.
    void SetPrefix(StringView text) { prefix = text; }
    void SetFont(FontId newFont) { font = newFont; }

    RenderInfo GetRenderInfo() const;

    /// The nearest boundary between characters, of those that are not scrolled out to the left.
    int GetCaretIndexAtPoint(Point point) const;

protected:
    void OnAddedToTree() override { RegisterWithFocusGroup(); }
    void OnAreaChanged() override { scroll = 0; }
    bool OnCursorDown(Point point, CursorButton button) override;
    bool OnCursorUp(Point /*point*/, CursorButton /*button*/) override { return true; }
    void OnCursorUpAnywhere(Point /*point*/, CursorButton /*button*/) override { isSelecting = false; }
    bool OnKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

private:
    // Editing. The callback may destroy the entry; those that return a bool say whether it is still there.
    bool Replace(int begin, int end, StringView replacement);
    bool DeleteSelection();
    void DeleteBesideCaret(int direction, int count);
    void InsertChar(char16_t character, int count);
    void CopySelection() const;
    void PasteAtCaret();

    void MoveCaret(int index, EditedText::Selection selection);
    void MoveLeft(int count);
    void MoveRight(int count);
    void StepCaret(int direction, int count);

    // Layout.
    Text GetDisplayText(int begin, int end) const;
    int GetDisplayWidth(int begin, int end) const;
    RenderInfo::Segment FitText(StringView text, Rectangle& room) const;
    Rectangle GetEditedArea() const;
    void EnsureCaretVisible();

    EditedText edited;
    TextEntryCallback* callback = nullptr;
    int maxLength = EditedText::maxLength;
    Filter filter = Filter::Any;
    bool isSelecting = false; ///< The caret follows the cursor.

    Text prefix;
    FontId font = FontId::TextEntry;
    Color textColor;
    bool drawBackdrop = true;
    bool isMasked = false;
    int scroll = 0; ///< The first character in view.
    Fader caretBlink;
};

} // namespace Velk
