#include "engine/ui/widgets/textentries/EditedText.h"

#include <utility>

namespace Velk
{
namespace
{

/// Digits, and the letters of every script whatever the locale. The gaps are the main blocks of punctuation and
/// symbols.
constexpr std::pair<char16_t, char16_t> alphanumericRanges[] = {
    {u'0', u'9'}, {u'A', u'Z'}, {u'a', u'z'}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x1FFF}, {0x3040, 0xD7FF}};

bool IsAlphanumeric(char16_t unit)
{
    return std::ranges::any_of(alphanumericRanges,
                               [unit](const auto& range) { return range.first <= unit && unit <= range.second; });
}

bool AreOfOneWord(char16_t a, char16_t b)
{
    return IsAlphanumeric(a) == IsAlphanumeric(b);
}

} // namespace

StringView EditedText::Slice(int begin, int end) const
{
    return begin < end ? GetText().substr(begin, end - begin) : StringView();
}

void EditedText::MoveCaret(int index, Selection selection)
{
    caret = std::clamp(index, 0, GetLength());
    if (selection == Selection::Collapse)
        anchor = caret;
}

int EditedText::FindWordBoundaryBefore() const
{
    int index = caret;
    while (index > 0 && AreOfOneWord(text[index - 1], text[caret - 1]))
        --index;
    return index;
}

int EditedText::FindWordBoundaryAfter() const
{
    // The character at the caret is crossed whatever it is; the next one says which word to cross.
    const int length = GetLength();
    const int wordBegin = std::min(caret + 1, length);
    int index = wordBegin;
    while (index < length && AreOfOneWord(text[index], text[wordBegin]))
        ++index;
    return index;
}

void EditedText::Replace(int begin, int end, StringView replacement)
{
    Text edited = Slice(0, begin);
    edited.Append(replacement);
    caret = anchor = edited.GetLength();
    edited.Append(Slice(end, GetLength()));
    text = edited;
}

} // namespace Velk
