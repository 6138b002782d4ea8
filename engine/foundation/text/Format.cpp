/*
 * Formats text in the manner of printf into a span of UTF-16 units, from a UTF-8 or UTF-16 format.
 * Formatter walks the format once, copying literal text and parsing each conversion, and takes
 * arguments strictly in order. PutArgument then picks the routine by the kind of the argument more
 * than by the letter, and everything ends in Output, which keeps counting after the span is full.
 * The length returned is therefore the length needed, and a caller can format again into a larger
 * span.
 */
#include "engine/foundation/text/Format.h"

#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Velk
{
namespace
{

using Kind = FormatArgument::Kind;

constexpr int maxWidth = 4096;
constexpr int defaultDecimals = 6;
constexpr int maxDecimals = 64;
constexpr int maxIntegerDigitsOfDouble = 309;
constexpr int maxDigitsOfInteger = 20;

/// Stores what fits and counts the rest.
class Output
{
public:
    explicit Output(std::span<char16_t> units) : units(units) {}

    int GetLength() const { return length; }

    void Put(char16_t unit)
    {
        // Units past the end are dropped but still counted, so `length` may exceed the size of the
        // span.
        if (length < std::ssize(units))
            units[length] = unit;
        ++length;
    }

    void Put(StringView text)
    {
        for (char16_t unit : text)
            Put(unit);
    }

    void Put(std::string_view utf8)
    {
        DecodeUtf8(utf8, [this](char16_t unit) { Put(unit); });
    }

    // A count of zero or less puts nothing, so callers pass negative padding when the text is
    // wider than its field.
    void Repeat(char16_t unit, int count)
    {
        for (int i = 0; i < count; ++i)
            Put(unit);
    }

private:
    std::span<char16_t> units;
    int length = 0;
};

/// What stands between a percent sign and the end of its conversion.
struct Conversion
{
    bool alignsLeft = false;
    bool padsWithZeros = false;
    std::string_view positiveSign;
    int width = 0;
    // Empty when none was given, which differs from 0: "%f" has six decimals, "%.0f" has none.
    std::optional<int> precision;
    char letter = 0;

    bool IsHexadecimal() const { return letter == 'x' || letter == 'X'; }
    bool IsUnsigned() const { return letter == 'u' || IsHexadecimal(); }
    bool IsReal() const { return letter == 'f' || letter == 'e' || letter == 'g'; }
};

template<class Text>
void PutPadded(Output& output, const Conversion& conversion, Text text)
{
    // An output without room only counts. The width is thus compared with UTF-16 units even where
    // the text is UTF-8, whose byte count may be larger.
    Output measure({});
    measure.Put(text);
    const int padding = conversion.width - measure.GetLength();

    output.Repeat(u' ', conversion.alignsLeft ? 0 : padding);
    output.Put(text);
    output.Repeat(u' ', conversion.alignsLeft ? padding : 0);
}

template<class Text>
void PutText(Output& output, const Conversion& conversion, Text text)
{
    // Only "%s" cuts by precision, and it counts in units of the text's own type: bytes for UTF-8,
    // 16-bit units for UTF-16.
    const bool isCut = conversion.letter == 's' && conversion.precision;
    PutPadded(output, conversion, isCut ? text.substr(0, *conversion.precision) : text);
}

// Zeros go between sign and digits, spaces outside both. For -42 under "%05d" the sign leaves 4 of
// the 5 places, so minDigits is 4, two zeros are added, no padding remains, and the result is
// "-0042".
void PutNumber(Output& output, const Conversion& conversion, bool isNegative, std::string_view digits, int minDigits)
{
    const std::string_view sign = isNegative ? "-" : conversion.positiveSign;
    if (conversion.padsWithZeros && !conversion.alignsLeft)
        minDigits = std::max(minDigits, conversion.width - int(sign.size()));
    const int zeros = std::max(minDigits - int(digits.size()), 0);
    const int padding = conversion.width - int(sign.size() + digits.size()) - zeros;

    output.Repeat(u' ', conversion.alignsLeft ? 0 : padding);
    output.Put(sign);
    output.Repeat(u'0', zeros);
    output.Put(digits);
    output.Repeat(u' ', conversion.alignsLeft ? padding : 0);
}

std::chars_format GetNotation(char letter)
{
    if (letter == 'e')
        return std::chars_format::scientific;
    return letter == 'f' ? std::chars_format::fixed : std::chars_format::general;
}

void PutReal(Output& output, const Conversion& conversion, double value)
{
    // Room for the longest fixed notation: 309 integer digits, the point and 64 decimals. The sign
    // is put separately, and limiting the decimals below keeps to_chars within the array.
    std::array<char, maxIntegerDigitsOfDouble + 1 + maxDecimals> digits;
    const int decimals = std::min(conversion.precision.value_or(defaultDecimals), maxDecimals);
    char* end =
        std::to_chars(digits.begin(), digits.end(), std::abs(value), GetNotation(conversion.letter), decimals).ptr;
    PutNumber(output, conversion, std::signbit(value), {digits.begin(), end}, 0);
}

/// As in C, the conversion decides whether the top bit of an integer is its sign.
void PutInteger(Output& output, const Conversion& conversion, const FormatArgument& argument)
{
    // An argument that is not wide is reduced to its low 32 bits first, so -1 under "%x" gives
    // ffffffff and not sixteen digits.
    const std::int64_t asSigned = argument.isWide ? argument.integer : std::int32_t(argument.integer);
    const std::uint64_t asUnsigned = argument.isWide ? std::uint64_t(asSigned) : std::uint32_t(asSigned);
    const bool isNegative = !conversion.IsUnsigned() && asSigned < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart and
    // negating it as signed would overflow.
    const std::uint64_t magnitude = isNegative ? 0 - std::uint64_t(asSigned) : asUnsigned;

    std::array<char, maxDigitsOfInteger> digits;
    char* end = std::to_chars(digits.begin(), digits.end(), magnitude, conversion.IsHexadecimal() ? 16 : 10).ptr;
    if (conversion.letter == 'X')
        std::transform(digits.begin(), end, digits.begin(), [](char digit) { return char(ToUpper(digit)); });
    PutNumber(output, conversion, isNegative, {digits.begin(), end}, conversion.precision.value_or(0));
}

void PutCharacter(Output& output, const Conversion& conversion, char16_t character)
{
    PutPadded(output, conversion, StringView(&character, 1));
}

// A letter that does not suit the argument is not an error: text under "%d" is put as text, a real
// under "%d" in general notation, and an integer under "%s" in decimal.
void PutArgument(Output& output, const Conversion& conversion, const FormatArgument& argument)
{
    switch (argument.kind)
    {
    case Kind::Integer:
        if (conversion.IsReal())
            return PutReal(output, conversion, double(argument.integer));
        if (conversion.letter == 'c')
            return PutCharacter(output, conversion, char16_t(argument.integer));
        return PutInteger(output, conversion, argument);
    case Kind::Real:
        return PutReal(output, conversion, argument.real);
    case Kind::Character:
        return PutCharacter(output, conversion, char16_t(argument.integer));
    case Kind::Utf8:
        return PutText(output, conversion, argument.utf8);
    case Kind::Utf16:
        return PutText(output, conversion, argument.utf16);
    }
}

/// Walks a format of either character type once, taking an argument for each conversion.
template<class Character>
class Formatter
{
public:
    using Text = std::basic_string_view<Character>;

    Formatter(Output& output, Text format, FormatArguments arguments)
        : output(output), rest(format), arguments(arguments)
    {}

    void Run()
    {
        // Ends because PutConversion removes at least the percent sign each time.
        for (PutLiteralText(); !rest.empty(); PutLiteralText())
            PutConversion();
    }

private:
    void PutLiteralText()
    {
        const Text literal = rest.substr(0, rest.find('%'));
        output.Put(literal);
        rest.remove_prefix(literal.size());
    }

    void PutConversion()
    {
        // Kept so that a conversion with an unknown letter, or with no argument left, is copied
        // out as it was written: "%d" without an argument yields "%d".
        const Text start = rest;
        rest.remove_prefix(1);
        if (Take('%'))
            return output.Put(u'%');

        const Conversion conversion = TakeConversion();
        if (const FormatArgument* argument = conversion.letter ? TakeArgument() : nullptr)
            PutArgument(output, conversion, *argument);
        else
            output.Put(start.substr(0, start.size() - rest.size()));
    }

    Conversion TakeConversion()
    {
        Conversion conversion;
        while (const char flag = TakeAnyOf("-+0 "))
        {
            conversion.alignsLeft |= flag == '-';
            conversion.padsWithZeros |= flag == '0';
            // A plus wins over a space in whichever order they come.
            if (flag == '+' || (flag == ' ' && conversion.positiveSign.empty()))
                conversion.positiveSign = flag == '+' ? "+" : " ";
        }

        const int width = TakeNumber();
        // A negative width can only come from an argument through '*', and means left alignment,
        // as in C.
        conversion.alignsLeft |= width < 0;
        conversion.width = std::abs(width);

        // A point without digits gives precision 0; a negative precision from an argument counts
        // as none.
        if (const int precision = Take('.') ? TakeNumber() : -1; precision >= 0)
            conversion.precision = precision;

        // Arguments know their sizes.
        while (TakeAnyOf("lh"))
            continue;

        conversion.letter = TakeAnyOf("diuxXcfegs");
        return conversion;
    }

    // A '*' uses up an argument even if it is no integer, and then counts as 0. Width and
    // precision arguments therefore precede the value they format.
    int TakeNumber()
    {
        if (Take('*'))
        {
            const FormatArgument* argument = TakeArgument();
            const bool isInteger = argument && argument->kind == Kind::Integer;
            return isInteger ? int(std::clamp<std::int64_t>(argument->integer, -maxWidth, maxWidth)) : 0;
        }

        int number = 0;
        // Limiting after every digit keeps the product far from overflow, at most 40969, while the
        // remaining digits are still consumed.
        while (const char digit = TakeAnyOf("0123456789"))
            number = std::min(number * 10 + (digit - '0'), maxWidth);
        return number;
    }

    bool Take(char character)
    {
        if (!rest.starts_with(Character(character)))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    /// The character taken, or 0.
    char TakeAnyOf(std::string_view characters)
    {
        for (char character : characters)
        {
            if (Take(character))
                return character;
        }
        return 0;
    }

    // Null once the arguments run out; surplus arguments are ignored.
    const FormatArgument* TakeArgument()
    {
        return nextArgument < std::ssize(arguments) ? &arguments[nextArgument++] : nullptr;
    }

    Output& output;
    Text rest;
    FormatArguments arguments;
    int nextArgument = 0;
};

} // namespace

// Writes no terminating zero. A result greater than the size of `units` means the text was cut.
int FormatInto(std::span<char16_t> units, FormatText format, FormatArguments arguments)
{
    Output output(units);
    // An empty UTF-16 format selects the UTF-8 one; if both are empty, nothing is put and the
    // length is 0.
    if (format.utf16.empty())
        Formatter<char>(output, format.utf8, arguments).Run();
    else
        Formatter<char16_t>(output, format.utf16, arguments).Run();
    return output.GetLength();
}

} // namespace Velk
