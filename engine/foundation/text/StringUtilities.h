#pragma once

// Comparing and changing text. Only the letters A to Z have a case, whatever the locale, so that all peers agree.

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

#include <limits>
#include <optional>
#include <string_view>

namespace Velk
{

constexpr bool IsWhiteSpace(char16_t unit)
{
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

constexpr bool IsDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

constexpr char16_t ToUpper(char16_t unit)
{
    return unit >= u'a' && unit <= u'z' ? char16_t(unit - u'a' + u'A') : unit;
}

constexpr char16_t ToLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit;
}

/// Compares text with a label or another ASCII literal. Two texts compare with ==.
bool StringEquals(StringView text, std::string_view ascii);

bool StringEqualsNoCase(StringView a, StringView b);

/// -1, 0 or 1, by the first unit that differs.
int StringCompare(StringView a, StringView b);

/// How far apart two texts are, not an order: the sum of the differences of their units, in upper case.
int StringCompareNoCase(StringView a, StringView b);

bool IsWhiteSpaceOnly(StringView text);

/// The text without the white space that begins and ends it.
StringView TrimWhiteSpace(StringView text);

/// The number that the text's decimal digits spell, with no sign; nothing for empty text, for any other unit, or for
/// a number above `largest`.
std::optional<int> ReadDecimal(StringView text, int largest = std::numeric_limits<int>::max());

void StringToLower(StringBuffer text);
FixedString<256> StringToUpperCopy(StringView text);

/// Replaces every occurrence, from left to right and without overlap.
void StringReplace(StringBuffer text, StringView find, StringView replacement);

} // namespace Velk
