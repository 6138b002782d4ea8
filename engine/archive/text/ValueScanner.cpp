#include "engine/archive/text/ValueScanner.h"

#include "engine/archive/text/DecimalParsing.h"
#include "engine/foundation/text/StringUtilities.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace Velk
{
namespace
{

/// Unsigned values are written in signed decimal, and people write them in unsigned decimal.
constexpr std::int64_t lowestUnsigned = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t highestUnsigned = std::numeric_limits<std::uint32_t>::max();

} // namespace

bool ValueScanner::Take(std::string_view literal)
{
    text = SkipWhiteSpace(text);
    // A literal is a bracket or a few letters, compared in place.
    std::size_t matched = 0;
    while (matched < literal.size() && matched < text.size() && text[matched] == literal[matched])
        ++matched;
    hasMismatch = matched != literal.size();
    if (!hasMismatch)
        text.remove_prefix(literal.size());
    return !hasMismatch;
}

/// A real number. One beyond the range gives infinity or zero, as it does in the game.
bool ValueScanner::TakeNumber(auto& value)
{
    text = SkipWhiteSpace(text);
    bool isClamped = false;
    hasMismatch = !ParseNumber(text, value, isClamped);
    isOutOfRange = isOutOfRange || isClamped;
    return !hasMismatch;
}

/// One beyond the range gives its nearest end.
bool ValueScanner::TakeInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest)
{
    text = SkipWhiteSpace(text);
    bool isClamped = false;
    hasMismatch = !ParseNumber(text, value, isClamped);
    if (hasMismatch)
        return false;

    isOutOfRange = isOutOfRange || isClamped || value < lowest || value > highest;
    value = std::clamp(value, lowest, highest);
    return true;
}

/// Takes an integer and stores its bits.
template<class Pattern, class Value>
bool ValueScanner::TakePattern(Value& value)
{
    std::int64_t pattern = 0;
    if (!TakeInteger(pattern, std::numeric_limits<Pattern>::min(), std::numeric_limits<Pattern>::max()))
        return false;
    value = std::bit_cast<Value>(Pattern(pattern));
    return true;
}

template<class Pattern, class Real>
void ValueScanner::ScanReal(Real& value)
{
    Real rounded = 0;
    if (floatForm == FloatForm::Plain)
        TakeNumber(value);
    else if (TakeNumber(rounded) && Take("Bits="))
        TakePattern<Pattern>(value);
}

/// Ints, or the patterns of floats, and the closing bracket.
template<class Value>
void ValueScanner::ScanCommaSeparated(std::span<Value> values)
{
    for (Value& value : values)
    {
        if (!TakePattern<std::int32_t>(value))
            return;
        if (&value != &values.back() && !Take(","))
            return;
    }
    Take("]");
}

/// What files are full of, a few digits and nothing after them but white space, without the general steps; false,
/// taking nothing, for anything else.
bool ValueScanner::TakeShortInteger(int& value)
{
    constexpr std::ptrdiff_t digitsThatFit = std::numeric_limits<int>::digits10;
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next != end && IsWhiteSpaceByte(*next))
        ++next;
    const bool isNegative = next != end && *next == '-';
    if (next != end && (isNegative || *next == '+'))
        ++next;
    const char* const digits = next;
    // One digit more than fits is looked at, to tell a longer number.
    const char* const digitsEnd = end - next > digitsThatFit ? next + digitsThatFit + 1 : end;
    std::int64_t magnitude = 0;
    for (; next != digitsEnd && unsigned(*next - '0') < 10; ++next)
        magnitude = magnitude * 10 + (*next - '0');
    const std::ptrdiff_t digitCount = next - digits;
    while (next != end && IsWhiteSpaceByte(*next))
        ++next;
    if (digitCount == 0 || digitCount > digitsThatFit || next != end)
        return false;
    value = int(isNegative ? -magnitude : magnitude);
    text = {end, 0};
    return true;
}

void ValueScanner::Scan(int& value)
{
    if (TakeShortInteger(value) || !TakePattern<std::int32_t>(value))
        return;

    // As "%f" writes a whole number: the value is whole all the same.
    const std::size_t zerosEnd = text.find_first_not_of('0', 1);
    if (text.starts_with('.') && (zerosEnd == std::string_view::npos || !IsDigit(text[zerosEnd])))
        text.remove_prefix(std::min(zerosEnd, text.size()));
}

void ValueScanner::Scan(std::uint32_t& value)
{
    std::int64_t number = 0;
    if (TakeInteger(number, lowestUnsigned, highestUnsigned))
        value = std::uint32_t(number);
}

void ValueScanner::Scan(float& value)
{
    ScanReal<std::int32_t>(value);
}

void ValueScanner::Scan(double& value)
{
    ScanReal<std::int64_t>(value);
}

void ValueScanner::Scan(std::span<int> values)
{
    if (Take("["))
        ScanCommaSeparated(values);
}

void ValueScanner::Scan(std::span<float> values)
{
    if (!Take("["))
        return;

    const bool isExact = floatForm == FloatForm::Exact;
    float rounded = 0.0f;
    for (float& value : values)
    {
        if (!TakeNumber(isExact ? rounded : value))
            return;
    }
    if (Take("]") && isExact && Take("Bits=["))
        ScanCommaSeparated(values);
}

} // namespace Velk
