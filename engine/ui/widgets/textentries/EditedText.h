#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

#include <algorithm>

namespace Velk
{

/// A line of text with a caret and a selection, which reaches from the anchor to the caret. Both always lie inside the
/// text or at its end.
class EditedText
{
public:
    using Text = FixedString<512>;

    static constexpr int maxLength = Text::capacity - 1;

    enum class Selection
    {
        Collapse, ///< The anchor follows the caret.
        Extend
    };

    StringView GetText() const { return text; }
    int GetLength() const { return text.GetLength(); }

    /// Empty unless `begin` comes before `end`.
    StringView Slice(int begin, int end) const;

    int GetCaret() const { return caret; }
    int GetSelectionBegin() const { return std::min(caret, anchor); }
    int GetSelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }

    void MoveCaret(int index, Selection selection);

    // Where a move by a word ends. A word is a run of letters and digits, or a run of anything else.
    int FindWordBoundaryBefore() const;
    int FindWordBoundaryAfter() const;

    /// Leaves the caret after the new text, with nothing selected. What does not fit is cut from the end.
    void Replace(int begin, int end, StringView replacement);

private:
    Text text;
    int caret = 0;
    int anchor = 0;
};

} // namespace Velk
