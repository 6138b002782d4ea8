/*
 * Compares, trims, parses and rewrites UTF-16 text unit by unit, folding case for the letters A to
 * Z alone. Functions that only look take views, and trimming returns a part of the view it was
 * given. Those that change text write through a StringBuffer, so its capacity limits the result.
 */
#include "engine/foundation/text/StringUtilities.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Velk
{
namespace
{

void ChangeUnits(StringBuffer text, char16_t (*change)(char16_t))
{
    // One unit becomes one unit, so the length and the terminator stay as they are.
    std::ranges::transform(text.View(), text.GetData(), change);
}

} // namespace

bool StringEquals(StringView text, std::string_view ascii)
{
    return std::ranges::equal(text, ascii, [](char16_t unit, char character) { return unit == character; });
}

bool StringEqualsNoCase(StringView a, StringView b)
{
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return ToUpper(x) == ToUpper(y); });
}

int StringCompare(StringView a, StringView b)
{
    // compare promises only the sign of its result, hence the clamp.
    return std::clamp(a.compare(b), -1, 1);
}

int StringCompareNoCase(StringView a, StringView b)
{
    // Past its end a text counts as 0, so "a" and "ab" are 66 apart, the value of B, while "ab"
    // and "AC" are 1 apart.
    const auto upperAt = [](StringView text, int i) { return i < std::ssize(text) ? ToUpper(text[i]) : 0; };

    int distance = 0;
    for (int i = 0; i < std::max(std::ssize(a), std::ssize(b)); ++i)
        distance += std::abs(upperAt(a, i) - upperAt(b, i));
    return distance;
}

bool IsWhiteSpaceOnly(StringView text)
{
    // Holds for empty text as well.
    return std::ranges::all_of(text, IsWhiteSpace);
}

StringView TrimWhiteSpace(StringView text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// With a largest of 255, "256" fails at its last digit, since 25 exceeds (255 - 6) / 10 = 24. The
// test of the digit alone matters for a small largest: with 5, the digit 7 gives -2 / 10 = 0,
// which the other test would let through. Leading zeros are accepted.
std::optional<int> ReadDecimal(StringView text, int largest)
{
    if (text.empty())
        return std::nullopt;
    int number = 0;
    for (const char16_t unit : text)
    {
        const int digit = unit - u'0';
        // Checked before it grows, so that no count of digits can overflow.
        if (!IsDigit(unit) || digit > largest || number > (largest - digit) / 10)
            return std::nullopt;
        number = number * 10 + digit;
    }
    return number;
}

void StringToLower(StringBuffer text)
{
    ChangeUnits(text, ToLower);
}

FixedString<256> StringToUpperCopy(StringView text)
{
    FixedString<256> copy = text;
    ChangeUnits(copy, ToUpper);
    return copy;
}

void StringReplace(StringBuffer text, StringView find, StringView replacement)
{
    // Empty text is found at every position, so the loop below might not end.
    if (find.empty())
        return;

    // Working on a copy lets the text outgrow the buffer on the way; only the final result is cut
    // to fit.
    std::u16string result(text.View());
    // The search goes on behind the replacement, so replacing "a" by "aa" ends: "aba" becomes
    // "aabaa".
    for (auto at = result.find(find); at != result.npos; at = result.find(find, at + replacement.size()))
        result.replace(at, find.size(), replacement);
    text.Assign(result);
}

} // namespace Velk
