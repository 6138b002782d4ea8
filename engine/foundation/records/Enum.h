#pragma once

// An enumeration that files store by name has Invalid, Count and one table of names beside it:
//
//     enum class CoolantType
//     {
//         Invalid = -1,
//         Water,
//         Sodium,
//         Count
//     };
//
//     constexpr EnumNames<CoolantType> NamesOf(CoolantType)
//     {
//         return {"WATER", "SODIUM"};
//     }
//
// Inside a class, NamesOf is a friend defined in place.

#include "engine/foundation/text/StringView.h"

#include <array>
#include <span>
#include <string_view>
#include <type_traits>

namespace Velk
{

template<class Enum>
concept CountedEnum = std::is_enum_v<Enum> && requires
{
    Enum::Count;
};

template<class Enum>
concept NamedEnum = CountedEnum<Enum> && requires(Enum value)
{
    NamesOf(value);
};

template<CountedEnum Enum>
constexpr int enumCount = int(Enum::Count);

/// False for Invalid, and for any number that is no value of the enumeration.
template<CountedEnum Enum>
constexpr bool IsValid(Enum value)
{
    return int(value) >= 0 && int(value) < enumCount<Enum>;
}

/// The valid values in order, for range-for.
template<CountedEnum Enum>
constexpr std::array<Enum, enumCount<Enum>> EnumValues()
{
    std::array<Enum, enumCount<Enum>> values = {};
    for (int i = 0; i < enumCount<Enum>; ++i)
        values[i] = Enum(i);
    return values;
}

/// The names of an enumeration's values, in order. It does not compile with a name too few or too many.
template<CountedEnum Enum>
struct EnumNames
{
    template<class... Names>
    constexpr EnumNames(const Names&... valueNames) : names{valueNames...}
    {
        static_assert(sizeof...(Names) == enumCount<Enum>, "Each value needs one name.");
    }

    std::array<std::string_view, enumCount<Enum>> names;
};

using NameTable = std::span<const std::string_view>;

template<NamedEnum Enum>
inline constexpr std::array nameTable = NamesOf(Enum()).names;

constexpr std::string_view invalidEnumName = "Invalid";

constexpr std::string_view GetName(NameTable names, int value)
{
    return value >= 0 && value < std::ssize(names) ? names[value] : invalidEnumName;
}

/// The position of the name, compared exactly, or -1.
int FindName(NameTable names, StringView text);

/// As FindName, but reports a text that is neither a name nor "Invalid".
int ConvertName(NameTable names, StringView text);

/// "Invalid" for whatever has no name.
template<NamedEnum Enum>
constexpr std::string_view EnumName(Enum value)
{
    return GetName(nameTable<Enum>, int(value));
}

/// An unknown name is reported and gives Invalid.
template<NamedEnum Enum>
Enum EnumFromString(StringView text)
{
    return Enum(ConvertName(nameTable<Enum>, text));
}

/// An unknown name silently gives Invalid.
template<NamedEnum Enum>
Enum FindEnum(StringView text)
{
    return Enum(FindName(nameTable<Enum>, text));
}

} // namespace Velk
