#pragma once

#include "engine/archive/ArchiveType.h"

#include <span>
#include <string_view>

namespace Velk
{

/// The text without the white space at its front.
std::string_view SkipWhiteSpace(std::string_view text);

/// Reads the numbers of one line of a text archive as scanf would: white space may stand before each piece, and at the
/// first piece that does not match it stops, leaving the remaining targets as they were.
class ValueScanner
{
public:
    ValueScanner(std::string_view text, FloatForm floatForm) : text(text), floatForm(floatForm) {}

    /// "7"
    void Scan(int& value);

    /// "0.500000", or "0.50 Bits=1056964608"
    void Scan(float& value);
    void Scan(double& value);

    /// "[ 1 , 2 ]"
    void Scan(std::span<int> values);

    /// "[ 0.000000 0.500000 ]", or "[ 0.00 0.50 ] Bits=[ 0 , 1056964608 ]"
    void Scan(std::span<float> values);

    /// Whether a piece did not match, or a digit that counts was left behind, as by "0,5" or by "2.5" for an int.
    bool HasMisread() const;

private:
    bool Take(std::string_view literal);
    bool TakeNumber(auto& value);
    template<class Pattern, class Value>
    bool TakePattern(Value& value);
    template<class Pattern, class Real>
    void ScanReal(Real& value);
    template<class Value>
    void ScanCommaSeparated(std::span<Value> values);

    std::string_view text;
    FloatForm floatForm = FloatForm::Plain;
    bool hasMismatch = false;
};

} // namespace Velk
