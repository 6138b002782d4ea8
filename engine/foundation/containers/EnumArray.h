#pragma once

#include "engine/foundation/records/Enum.h"

#include <array>

namespace Velk
{

/// One element for each value of an enumeration. Check a value from outside with IsValid before indexing with it.
template<CountedEnum Enum, class T>
struct EnumArray
{
    using value_type = T;
    using const_iterator = const T*;

    constexpr T& operator[](Enum value) { return items[int(value)]; }
    constexpr const T& operator[](Enum value) const { return items[int(value)]; }

    constexpr T* begin() { return items.data(); }
    constexpr const T* begin() const { return items.data(); }
    constexpr T* end() { return begin() + items.size(); }
    constexpr const T* end() const { return begin() + items.size(); }

    bool operator==(const EnumArray&) const = default;

    std::array<T, enumCount<Enum>> items = {};
};

} // namespace Velk
