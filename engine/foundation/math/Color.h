#pragma once

#include "engine/foundation/math/NamedColor.h"
#include "engine/foundation/math/Scalar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velk
{

/// A colour and its opacity, each channel meant to lie in [0, 1]. Opaque white by default.
struct Color
{
    constexpr Color() = default;

    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : red(red), green(green), blue(blue), alpha(alpha)
    {}

    /// Implicit, so that a name can stand wherever a colour is wanted.
    Color(NamedColor name) : Color(FromNamedColor(name)) {}

    /// A value that names no colour gives the fallback, or else white.
    static Color FromNamedColor(NamedColor name, const Color& fallback = {1.0f, 1.0f, 1.0f});
    static Color FromNamedColorAlpha(NamedColor name, float alpha);

    /// The packed form is 0xAARRGGBB.
    static Color FromPacked(std::uint32_t packed);
    std::uint32_t ToPacked() const;

    /// Reads the packed form as scanf's "%x" does; nothing when the text does not begin with such a number.
    static std::optional<Color> FromHexText(std::string_view text);

    /// The packed form in lower case, without a prefix or leading zeros.
    std::string ToHexText() const;

    /// `t` is not clamped.
    static constexpr Color Lerp(const Color& from, const Color& to, float t)
    {
        return {Velk::Lerp(from.red, to.red, t), Velk::Lerp(from.green, to.green, t), Velk::Lerp(from.blue, to.blue, t),
                Velk::Lerp(from.alpha, to.alpha, t)};
    }

    /// Passes through `middle` at t = 0.5.
    static Color Lerp3(const Color& from, const Color& middle, const Color& to, float t);

    constexpr bool operator==(const Color&) const = default;

    [[nodiscard]] constexpr Color WithAlpha(float newAlpha) const { return {red, green, blue, newAlpha}; }

    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
};

} // namespace Velk
