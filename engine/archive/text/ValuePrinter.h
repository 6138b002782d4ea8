#pragma once

#include "engine/archive/ArchiveType.h"
#include "engine/archive/text/DecimalPrinting.h"

#include <span>
#include <string_view>

namespace Velk
{

/// Prints the numbers of one line of a text archive in the forms that ValueScanner reads, each with a space before it.
class ValuePrinter
{
public:
    /// The room that the output must have.
    static constexpr int maxLength = 2 * maxNumberLength;

    ValuePrinter(char* output, FloatForm floatForm) : output(output), floatForm(floatForm) {}

    char* GetEnd() const { return output; }

    void Print(int value);
    void Print(float value);
    void Print(double value);

    /// At most four values.
    void Print(std::span<const int> values);
    void Print(std::span<const float> values);

private:
    void Put(std::string_view literal);
    void PutDecimal(auto value);
    template<class Pattern, class Real>
    void PrintReal(Real value);
    template<class Value>
    void PrintCommaSeparated(std::span<const Value> values);

    char* output = nullptr;
    FloatForm floatForm = FloatForm::Plain;
};

} // namespace Velk
