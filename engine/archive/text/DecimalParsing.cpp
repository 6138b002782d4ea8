#include "engine/archive/text/DecimalParsing.h"

#include "engine/foundation/text/StringUtilities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace Velk
{
namespace
{

/// A double holds every integer of this many digits exactly.
constexpr int maxExactDigits = std::numeric_limits<double>::digits10;

constexpr std::array<double, maxExactDigits + 1> powersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

/// Returns whether it was a minus.
bool TakeSign(std::string_view& text)
{
    if (text.empty())
        return false;
    const bool isMinus = text.front() == '-';
    text.remove_prefix(isMinus || text.front() == '+' ? 1 : 0);
    return isMinus;
}

/// Appends the leading digits of the text to `number`, which wraps, and returns how many there were.
int TakeDigits(std::string_view& text, std::uint64_t& number)
{
    const char* next = text.data();
    const char* const end = next + text.size();
    for (; next != end && unsigned(*next - '0') < 10; ++next)
        number = number * 10 + unsigned(*next - '0');
    const int count = int(next - text.data());
    text = {next, std::size_t(end - next)};
    return count;
}

/// As TakeDigits from 0, but a number too large for 64 bits becomes the largest that they hold. Nineteen digits always
/// fit, so only those beyond are checked.
int TakeSaturatedDigits(std::string_view& text, std::uint64_t& number)
{
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    constexpr std::size_t digitsThatFit = std::numeric_limits<std::uint64_t>::digits10;
    std::size_t count = 0;
    for (const std::size_t uncheckedEnd = std::min(text.size(), digitsThatFit);
         count < uncheckedEnd && IsDigit(text[count]); ++count)
        number = number * 10 + unsigned(text[count] - '0');
    for (; count < text.size() && IsDigit(text[count]); ++count)
    {
        const unsigned digit = text[count] - '0';
        number = number > (largest - digit) / 10 ? largest : number * 10 + digit;
    }
    text.remove_prefix(count);
    return int(count);
}

bool IsHalfwayBetweenFloats(double value)
{
    constexpr int surplusBits = std::numeric_limits<double>::digits - std::numeric_limits<float>::digits;
    constexpr std::uint64_t floatStep = std::uint64_t(1) << surplusBits;
    return std::bit_cast<std::uint64_t>(value) % floatStep == floatStep / 2;
}

/// The shortcut for what files are full of: a few digits and no exponent. The digits and the power of ten are both
/// exact in a double, so their quotient is correctly rounded. Rounding it again to a float gives the same as rounding
/// once, unless the first rounding ended on a tie of the second.
bool ParseShortDecimal(std::string_view& text, float& magnitude)
{
    std::string_view rest = text;
    std::uint64_t digits = 0;
    const int wholeCount = TakeDigits(rest, digits);
    int decimalCount = 0;
    if (rest.starts_with('.'))
    {
        rest.remove_prefix(1);
        decimalCount = TakeDigits(rest, digits);
    }

    const int digitCount = wholeCount + decimalCount;
    if (digitCount == 0 || digitCount > maxExactDigits || rest.starts_with('e') || rest.starts_with('E'))
        return false;

    const double quotient = double(std::int64_t(digits)) / powersOfTen[decimalCount];
    if (IsHalfwayBetweenFloats(quotient))
        return false;

    magnitude = float(quotient);
    text = rest;
    return true;
}

/// Tells a number that is too large for its type from one that is too small, by where its first digit stands.
bool IsHuge(std::string_view number)
{
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const double placesBeforePoint = double(point) - double(digits.find_first_not_of("0."));

    std::string_view exponentText = number.substr(std::min(digits.size() + 1, number.size()));
    const bool isExponentNegative = TakeSign(exponentText);
    double exponent = 0.0;
    for (char digit : exponentText)
        exponent = exponent * 10 + (digit - '0');

    return placesBeforePoint + (isExponentNegative ? -exponent : exponent) > 0.0;
}

template<class Real>
bool ParseAnyDecimal(std::string_view& text, Real& magnitude, bool& isClamped)
{
    if (text.starts_with('-'))
        return false;

    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    const std::string_view number(text.data(), end);
    isClamped = error == std::errc::result_out_of_range;
    if (isClamped)
        magnitude = IsHuge(number) ? std::numeric_limits<Real>::infinity() : 0;

    text.remove_prefix(number.size());
    return !number.empty();
}

bool ParseMagnitude(std::string_view& text, float& magnitude, bool& isClamped)
{
    return ParseShortDecimal(text, magnitude) || ParseAnyDecimal(text, magnitude, isClamped);
}

bool ParseMagnitude(std::string_view& text, double& magnitude, bool& isClamped)
{
    return ParseAnyDecimal(text, magnitude, isClamped);
}

/// Without a branch: signs are as good as random.
float WithSign(float magnitude, bool isNegative)
{
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) | std::uint32_t(isNegative) << 31);
}

double WithSign(double magnitude, bool isNegative)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) | std::uint64_t(isNegative) << 63);
}

template<class Real>
bool ParseReal(std::string_view& text, Real& value, bool& isClamped)
{
    std::string_view rest = text;
    const bool isNegative = TakeSign(rest);
    Real magnitude = 0;
    if (!ParseMagnitude(rest, magnitude, isClamped))
        return false;

    value = WithSign(magnitude, isNegative);
    text = rest;
    return true;
}

template<class Integer>
bool ParseInteger(std::string_view& text, Integer& value, bool& isClamped)
{
    std::string_view rest = text;
    const bool isNegative = TakeSign(rest);
    std::uint64_t magnitude = 0;
    if (TakeSaturatedDigits(rest, magnitude) == 0)
        return false;

    // The lowest value's magnitude is one more than the highest value.
    constexpr std::uint64_t highest = std::numeric_limits<Integer>::max();
    isClamped = magnitude > highest + (isNegative ? 1 : 0);
    if (isNegative)
        value = magnitude > highest ? std::numeric_limits<Integer>::min() : Integer(0 - Integer(magnitude));
    else
        value = Integer(std::min(magnitude, highest));
    text = rest;
    return true;
}

} // namespace

bool ParseNumber(std::string_view& text, int& value)
{
    bool isClamped = false;
    return ParseInteger(text, value, isClamped);
}

bool ParseNumber(std::string_view& text, std::int64_t& value)
{
    bool isClamped = false;
    return ParseInteger(text, value, isClamped);
}

bool ParseNumber(std::string_view& text, std::int64_t& value, bool& isClamped)
{
    return ParseInteger(text, value, isClamped);
}

bool ParseNumber(std::string_view& text, float& value)
{
    bool isClamped = false;
    return ParseReal(text, value, isClamped);
}

bool ParseNumber(std::string_view& text, double& value)
{
    bool isClamped = false;
    return ParseReal(text, value, isClamped);
}

bool ParseNumber(std::string_view& text, float& value, bool& isClamped)
{
    return ParseReal(text, value, isClamped);
}

bool ParseNumber(std::string_view& text, double& value, bool& isClamped)
{
    return ParseReal(text, value, isClamped);
}

} // namespace Velk
