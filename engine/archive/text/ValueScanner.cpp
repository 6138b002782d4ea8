#include "engine/archive/text/ValueScanner.h"

#include "engine/archive/text/DecimalParsing.h"
#include "engine/foundation/text/StringUtilities.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Velk
{

std::string_view SkipWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

bool ValueScanner::Take(std::string_view literal)
{
    text = SkipWhiteSpace(text);
    hasMismatch = !text.starts_with(literal);
    if (!hasMismatch)
        text.remove_prefix(literal.size());
    return !hasMismatch;
}

bool ValueScanner::TakeNumber(auto& value)
{
    text = SkipWhiteSpace(text);
    hasMismatch = !ParseNumber(text, value);
    return !hasMismatch;
}

/// Takes an integer and stores its bits.
template<class Pattern, class Value>
bool ValueScanner::TakePattern(Value& value)
{
    Pattern pattern = 0;
    if (!TakeNumber(pattern))
        return false;
    value = std::bit_cast<Value>(pattern);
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

/// Ints, or the patterns of floats.
template<class Value>
void ValueScanner::ScanCommaSeparated(std::span<Value> values)
{
    for (Value& value : values)
    {
        if (!TakePattern<int>(value) || &value == &values.back() || !Take(","))
            return;
    }
}

void ValueScanner::Scan(int& value)
{
    TakeNumber(value);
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
    if (isExact && Take("]") && Take("Bits=["))
        ScanCommaSeparated(values);
}

bool ValueScanner::HasMisread() const
{
    return hasMismatch || std::ranges::any_of(text, [](char next) { return IsDigit(next) && next != '0'; });
}

} // namespace Velk
