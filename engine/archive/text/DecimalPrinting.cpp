#include "engine/archive/text/DecimalPrinting.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Velk
{
namespace
{

/// Below this, the whole part fits 32 bits and the count of millionths stays under 2^52.
constexpr float shortcutLimit = 4e9f;

/// "00" to "99".
constexpr auto digitPairs = [] {
    std::array<std::array<char, 2>, 100> pairs = {};
    for (int i = 0; i < 100; ++i)
        pairs[i] = {char('0' + i / 10), char('0' + i % 10)};
    return pairs;
}();

constexpr std::uint32_t PowerOfTen(int exponent)
{
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

/// To the nearest integer, ties to even: a double as large as 2^52 has no bits left for a fraction.
std::int64_t RoundToInteger(double value)
{
    constexpr double fractionless = 0x1p52;
    return std::int64_t(value + fractionless - fractionless);
}

/// With leading zeros.
template<int DigitCount>
char* PrintDigits(char* output, std::uint32_t value)
{
    static_assert(DigitCount % 2 == 0);
    if constexpr (DigitCount > 2)
        output = PrintDigits<DigitCount - 2>(output, value / 100);
    std::memcpy(output, digitPairs[value % 100].data(), 2);
    return output + 2;
}

/// A float has 24 significant bits and a million 14, so their product is exact in a double. Rounding that product to
/// an integer is therefore the one rounding that printf does.
template<int DecimalCount>
char* PrintSmallFloat(char* output, float value)
{
    constexpr std::uint32_t scale = PowerOfTen(DecimalCount);
    const std::uint64_t scaled = RoundToInteger(std::abs(double(value)) * scale);

    // Signs are as good as random in a mesh, and a branch on them would be guessed wrong half the time.
    *output = '-';
    output += std::signbit(value) ? 1 : 0;

    output = PrintInteger(output, std::int64_t(scaled / scale));
    *output++ = '.';
    return PrintDigits<DecimalCount>(output, std::uint32_t(scaled % scale));
}

} // namespace

char* PrintInteger(char* output, std::int64_t value)
{
    if (value >= 0 && value < 10)
    {
        *output = char('0' + value);
        return output + 1;
    }
    return std::to_chars(output, output + maxNumberLength, value).ptr;
}

char* PrintDecimal(char* output, float value, Decimals decimals)
{
    if (std::abs(value) < shortcutLimit)
        return decimals == Decimals::Six ? PrintSmallFloat<6>(output, value) : PrintSmallFloat<2>(output, value);
    return PrintDecimal(output, double(value), decimals);
}

char* PrintDecimal(char* output, double value, Decimals decimals)
{
    return std::to_chars(output, output + maxNumberLength, value, std::chars_format::fixed, int(decimals)).ptr;
}

char* PrintShortestDecimal(char* output, float value)
{
    return std::to_chars(output, output + maxNumberLength, value, std::chars_format::fixed).ptr;
}

char* PrintShortestDecimal(char* output, double value)
{
    return std::to_chars(output, output + maxNumberLength, value, std::chars_format::fixed).ptr;
}

} // namespace Velk
