#pragma once

// The one formatter: printf syntax, no locale, and arguments that carry their types. A format from a string table can
// be wrong but never unsafe: an argument that does not suit its conversion is printed in its own natural form, and a
// conversion without an argument is printed as it stands.
//
// Conversions: d i u x X c f e g s, with the flags - + 0 and space, a width and a precision (either may be *).

#include "engine/foundation/text/StringView.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>

namespace Velk
{

/// A value for one conversion of a format. It borrows text, so it lives no longer than the call it is made for.
struct FormatArgument
{
    enum class Kind
    {
        Integer,
        Real,
        Character,
        Utf8,
        Utf16
    };

    template<std::integral T>
    FormatArgument(T value) : kind(Kind::Integer), isWide(sizeof(T) > sizeof(int)), integer(std::int64_t(value))
    {}

    template<std::convertible_to<std::string_view> T>
    FormatArgument(const T& text) : kind(Kind::Utf8), utf8(text)
    {}

    template<std::convertible_to<StringView> T>
    FormatArgument(const T& text) : kind(Kind::Utf16), utf16(text)
    {}

    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(char character) : kind(Kind::Character), integer(std::uint8_t(character)) {}
    FormatArgument(char16_t character) : kind(Kind::Character), integer(character) {}

    Kind kind;
    bool isWide = false; ///< An integer of 64 bits rather than 32.
    union
    {
        std::int64_t integer;
        double real;
        std::string_view utf8;
        StringView utf16;
    };
};

using FormatArguments = std::span<const FormatArgument>;

/// A format: a narrow literal, or UTF-16 text such as an entry of a string table.
struct FormatText
{
    template<std::convertible_to<std::string_view> T>
    FormatText(const T& text) : utf8(text)
    {}

    template<std::convertible_to<StringView> T>
    FormatText(const T& text) : utf16(text)
    {}

    std::string_view utf8;
    StringView utf16;
};

template<class... Arguments>
std::array<FormatArgument, sizeof...(Arguments)> MakeFormatArguments(const Arguments&... arguments)
{
    return {FormatArgument(arguments)...};
}

/// Stores as much of the formatted text as fits, without a terminator, and returns its whole length.
/// Most code calls Format on a string, or the free Format of DynamicString.h, instead.
int FormatInto(std::span<char16_t> output, FormatText format, FormatArguments arguments);

} // namespace Velk
