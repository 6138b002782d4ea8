#pragma once

#include "engine/archive/ArchiveType.h"
#include "engine/foundation/text/StringUtilities.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Velk
{

/// Whether a byte of UTF-8 text is white space, as IsWhiteSpace tells of a unit: by a table, since every label and
/// value of a text archive is looked for past white space.
inline bool IsWhiteSpaceByte(char byte)
{
    static constexpr std::array<bool, 256> isWhiteSpace = [] {
        std::array<bool, 256> table{};
        for (int unit = 0; unit < 128; ++unit)
            table[unit] = IsWhiteSpace(char16_t(unit));
        return table;
    }();
    return isWhiteSpace[static_cast<unsigned char>(byte)];
}

/// The text without the white space at its front.
inline std::string_view SkipWhiteSpace(std::string_view text)
{
    std::size_t count = 0;
    while (count < text.size() && IsWhiteSpaceByte(text[count]))
        ++count;
    return {text.data() + count, text.size() - count};
}

/// Reads the numbers of one line of a text archive as scanf would: white space may stand before each piece, and at the
/// first piece that does not match it stops, leaving the remaining targets as they were. An integer beyond its type
/// gives the nearest end of the type.
class ValueScanner
{
public:
    ValueScanner(std::string_view text, FloatForm floatForm) : text(text), floatForm(floatForm) {}

    /// "7", or "7.000000"
    void Scan(int& value);

    /// "4294967295", or "-1" as the same value is written
    void Scan(std::uint32_t& value);

    /// "0.500000", or "0.50 Bits=1056964608"
    void Scan(float& value);
    void Scan(double& value);

    /// "[ 1 , 2 ]"
    void Scan(std::span<int> values);

    /// "[ 0.000000 0.500000 ]", or "[ 0.00 0.50 ] Bits=[ 0 , 1056964608 ]"
    void Scan(std::span<float> values);

    /// Whether the text did not give the values whole: a piece did not match, a number lay beyond its type, or
    /// anything but white space was left behind, as by "0,5", "12abc" or "2.5" for an int.
    bool HasMisread() const { return hasMismatch || isOutOfRange || !SkipWhiteSpace(text).empty(); }

private:
    bool Take(std::string_view literal);
    bool TakeShortInteger(int& value);
    bool TakeNumber(auto& value);
    bool TakeInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest);
    template<class Pattern, class Value>
    bool TakePattern(Value& value);
    template<class Pattern, class Real>
    void ScanReal(Real& value);
    template<class Value>
    void ScanCommaSeparated(std::span<Value> values);

    std::string_view text;
    FloatForm floatForm = FloatForm::Plain;
    bool hasMismatch = false;
    bool isOutOfRange = false;
};

} // namespace Velk
