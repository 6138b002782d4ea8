/*
 * Writes into borrowed UTF-16 units so that the text ends in a terminator within the capacity,
 * whatever the length of the input. Copies go through CopyAt and formats through FormatAt, both of
 * which start at a position and report whether everything fitted. Input that lies in the buffer
 * itself is handled in both.
 */
#include "engine/foundation/text/StringBuffer.h"

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Velk
{
namespace
{

bool LiesIn(StringView text, std::span<const char16_t> units)
{
    // std::less orders pointers into unrelated arrays too, for which the built-in comparison
    // promises nothing.
    const std::less<const char16_t*> isBefore;
    return !isBefore(text.data(), units.data()) && isBefore(text.data(), units.data() + units.size());
}

bool BorrowsFrom(FormatText format, FormatArguments arguments, std::span<const char16_t> units)
{
    return LiesIn(format.utf16, units) || std::ranges::any_of(arguments, [units](const FormatArgument& argument) {
               return argument.kind == FormatArgument::Kind::Utf16 && LiesIn(argument.utf16, units);
           });
}

} // namespace

void StringBuffer::Truncate(int length)
{
    // A length beyond the capacity is allowed: with 8 units, Truncate(12) puts the terminator at
    // index 7.
    units[std::clamp(length, 0, GetMaxLength())] = 0;
}

bool StringBuffer::AssignUtf8(std::string_view utf8)
{
    int length = 0;
    DecodeUtf8(utf8, [&](char16_t unit) {
        if (length < GetMaxLength())
            units[length] = unit;
        // Counts on past the end, so that the result can tell whether text was cut.
        ++length;
    });
    Truncate(length);
    return length <= GetMaxLength();
}

bool StringBuffer::AppendRepeated(StringView text, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (!Append(text))
            return false;
    }
    return true;
}

bool StringBuffer::FormatAt(int position, FormatText format, FormatArguments arguments)
{
    // Formatting in place would overwrite units that are still to be read, so such text is built
    // elsewhere first.
    if (BorrowsFrom(format, arguments, units))
    {
        DynamicString text;
        text.AppendFormatted(format, arguments);
        return CopyAt(position, text);
    }

    // FormatInto returns the whole length, not the stored one. With 8 units, position 5 and 6
    // units of output, 2 are stored, the length is 11 and the result is false.
    const int length = position + FormatInto(units.first(GetMaxLength()).subspan(position), format, arguments);
    Truncate(length);
    return length <= GetMaxLength();
}

bool StringBuffer::CopyAt(int position, StringView text)
{
    const StringView kept = text.substr(0, GetMaxLength() - position);
    // The text may be a part of this buffer.
    std::char_traits<char16_t>::move(units.data() + position, kept.data(), kept.size());
    // Written after the move, because this unit may belong to the source: assigning the last 5 of
    // 8 units puts the terminator at index 5, inside them.
    units[position + kept.size()] = 0;
    return kept.size() == text.size();
}

} // namespace Velk
