#pragma once

// How values enter the sums that peers compare to find out whether their simulations still agree. Every sum wraps.
// An integer adds its value, and a bool 0 or 1.

#include "engine/foundation/text/StringView.h"

#include <bit>
#include <cstdint>
#include <type_traits>

namespace Velk
{

struct Matrix33;
struct Vector3;

/// The bit pattern, doubled for a value below zero.
constexpr std::uint32_t CalculateCheckSumOfFloat(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return value < 0.0f ? 2 * bits : bits;
}

/// As a float, but only the upper half of the pattern counts.
constexpr std::uint32_t CalculateCheckSumOfDouble(double value)
{
    const auto bits = std::uint32_t(std::bit_cast<std::uint64_t>(value) >> 32);
    return value < 0.0 ? 2 * bits : bits;
}

/// Any number of plain values, each by the rule of its type: `CalculateCheckSumOfValues(state, hullPoints, isDocked)`.
template<class Value, class... Others>
constexpr std::uint32_t CalculateCheckSumOfValues(Value value, Others... others)
{
    if constexpr (sizeof...(others) > 0)
        return CalculateCheckSumOfValues(value) + CalculateCheckSumOfValues(others...);
    else if constexpr (std::is_same_v<Value, float>)
        return CalculateCheckSumOfFloat(value);
    else if constexpr (std::is_same_v<Value, double>)
        return CalculateCheckSumOfDouble(value);
    else
        return static_cast<std::uint32_t>(value);
}

/// The sum of the code units.
std::uint32_t CalculateCheckSumOfString(StringView text);

/// The axes weigh 1, 2 and 3.
std::uint32_t CalculateCheckSumOfVector3(const Vector3& vector);

/// Every element weighs 1.
std::uint32_t CalculateCheckSumOfMatrix33(const Matrix33& matrix);

} // namespace Velk
