/*
 * Converts colours between four float channels, a packed 32-bit word and hexadecimal text. Text
 * passes through the packed form both ways, so it carries only 8 bits a channel. Packing clamps
 * and rounds, so finer steps and values outside [0, 1] do not survive a round trip.
 */
#include "engine/foundation/math/Color.h"

#include "engine/foundation/math/Scalar.h"

#include <array>
#include <charconv>

namespace Velk
{
namespace
{

constexpr int alphaShift = 24;
constexpr int redShift = 16;
constexpr int greenShift = 8;
constexpr int blueShift = 0;
constexpr std::uint32_t maxChannel = 255;

constexpr int hexBase = 16;
constexpr int maxHexDigits = 8;

std::uint32_t PackChannel(float channel, int shift)
{
    // Clamping first keeps a channel from spilling into its neighbour's bits. Adding 0.5 rounds to
    // the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    return std::uint32_t(ToInt(double(Clamp(channel, 0.0f, 1.0f)) * maxChannel + 0.5)) << shift;
}

float UnpackChannel(std::uint32_t packed, int shift)
{
    // Dividing instead would change the last bit of some channels, and with it the bytes of binary files.
    constexpr float step = 1.0f / maxChannel;
    return float((packed >> shift) & maxChannel) * step;
}

bool SkipPrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Of a number that is too long, the low 32 bits are kept.
std::optional<std::uint32_t> ParseHex(std::string_view text)
{
    // Blank text makes the search return npos, which Min cuts to the size, since remove_prefix
    // must not go past the end.
    text.remove_prefix(Min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // At most one sign is taken: "+-1" leaves "-1", which has no leading digits and fails.
    const bool isNegative = !SkipPrefix(text, "+") && SkipPrefix(text, "-");
    if (!SkipPrefix(text, "0x"))
        SkipPrefix(text, "0X");

    std::string_view digits = text.substr(0, text.find_first_not_of("0123456789abcdefABCDEF"));
    if (digits.empty())
        return std::nullopt;
    // Without this from_chars would report overflow and leave the value at 0. "123456789" is read
    // as 0x23456789.
    if (digits.size() > maxHexDigits)
        digits.remove_prefix(digits.size() - maxHexDigits);

    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, hexBase);
    // Unsigned negation wraps: "-1" gives 0xFFFFFFFF, opaque white.
    return isNegative ? 0 - value : value;
}

} // namespace

Color Color::FromNamedColorAlpha(NamedColor name, float alpha)
{
    return FromNamedColor(name).WithAlpha(alpha);
}

Color Color::FromPacked(std::uint32_t packed)
{
    return {UnpackChannel(packed, redShift), UnpackChannel(packed, greenShift), UnpackChannel(packed, blueShift),
            UnpackChannel(packed, alphaShift)};
}

std::uint32_t Color::ToPacked() const
{
    return PackChannel(alpha, alphaShift) | PackChannel(red, redShift) | PackChannel(green, greenShift) |
           PackChannel(blue, blueShift);
}

std::optional<Color> Color::FromHexText(std::string_view text)
{
    const std::optional<std::uint32_t> packed = ParseHex(text);
    if (!packed)
        return std::nullopt;
    return FromPacked(*packed);
}

std::string Color::ToHexText() const
{
    // Eight digits hold any 32-bit value, so to_chars cannot run out of room.
    std::array<char, maxHexDigits> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), ToPacked(), hexBase).ptr};
}

Color Color::Lerp3(const Color& from, const Color& middle, const Color& to, float t)
{
    // Each half is stretched to [0, 1]: t = 0.75 goes halfway from middle to to.
    return t < 0.5f ? Lerp(from, middle, 2.0f * t) : Lerp(middle, to, float(2.0 * (t - 0.5)));
}

} // namespace Velk
