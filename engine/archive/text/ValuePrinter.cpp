/*
 * Appends numbers as text at a moving output pointer. Put and the printing functions each hand
 * back the new end, which is stored in output, so successive calls join up without a terminator.
 * Reals go through PutDecimal, and in the exact form their bit patterns follow as integers.
 */
#include "engine/archive/text/ValuePrinter.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Velk
{

void ValuePrinter::Put(std::string_view literal)
{
    output = std::copy(literal.begin(), literal.end(), output);
}

void ValuePrinter::PutDecimal(auto value)
{
    Put(" ");
    if (floatForm == FloatForm::Shortest)
        output = PrintShortestDecimal(output, value);
    else
        output = PrintDecimal(output, value, floatForm == FloatForm::Exact ? Decimals::Two : Decimals::Six);
}

template<class Pattern, class Real>
void ValuePrinter::PrintReal(Real value)
{
    PutDecimal(value);
    // Two decimals do not identify the value, so the exact form adds its bits as a signed integer:
    // 1.0f gives " 1.00 Bits=1065353216".
    if (floatForm == FloatForm::Exact)
    {
        Put(" Bits=");
        output = PrintInteger(output, std::bit_cast<Pattern>(value));
    }
}

/// Ints, or the patterns of floats, and the closing bracket.
template<class Value>
void ValuePrinter::PrintCommaSeparated(std::span<const Value> values)
{
    for (const Value& value : values)
    {
        Print(std::bit_cast<int>(value));
        // Addresses are compared, not values, so an earlier element equal to the last one does not
        // close the list.
        Put(&value == &values.back() ? " ]" : " ,");
    }
}

void ValuePrinter::Print(int value)
{
    Put(" ");
    output = PrintInteger(output, value);
}

void ValuePrinter::Print(float value)
{
    PrintReal<std::int32_t>(value);
}

void ValuePrinter::Print(double value)
{
    PrintReal<std::int64_t>(value);
}

void ValuePrinter::Print(std::span<const int> values)
{
    Put(" [");
    PrintCommaSeparated(values);
}

void ValuePrinter::Print(std::span<const float> values)
{
    Put(" [");
    for (float value : values)
        PutDecimal(value);
    Put(" ]");

    if (floatForm == FloatForm::Exact)
    {
        Put(" Bits=[");
        PrintCommaSeparated(values);
    }
}

} // namespace Velk
