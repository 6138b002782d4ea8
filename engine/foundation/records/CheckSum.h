#pragma once

// The 32-bit sums by which peers compare their data files and the state of their simulations. Every sum wraps.

#include "engine/foundation/text/StringView.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Velk
{

struct GalaxyBasis;
struct GalaxyPosition;
struct Matrix33;
struct Vector3;

/// An integer or an enumeration counts as its number, a bool as 0 or 1.
template<class Number>
requires std::integral<Number> || std::is_enum_v<Number>
constexpr std::uint32_t CalculateCheckSum(Number value)
{
    return std::uint32_t(value);
}

/// The bit pattern, twice for a value below zero. Negative zero and NaN are not below zero.
constexpr std::uint32_t CalculateCheckSum(float value)
{
    return std::bit_cast<std::uint32_t>(value) << (value < 0.0f ? 1 : 0);
}

/// As a float, but only the upper half of the pattern counts.
constexpr std::uint32_t CalculateCheckSum(double value)
{
    return std::uint32_t(std::bit_cast<std::uint64_t>(value) >> 32) << (value < 0.0 ? 1 : 0);
}

/// The sum over several plain values: `CalculateCheckSum(state, hullPoints, isDocked)`.
template<class First, class Second, class... Rest>
constexpr std::uint32_t CalculateCheckSum(First first, Second second, Rest... rest)
{
    return CalculateCheckSum(first) + CalculateCheckSum(second, rest...);
}

/// The sum of the code units.
std::uint32_t CalculateCheckSumOfString(StringView text);

/// x counts once, y twice and z three times.
std::uint32_t CalculateCheckSumOfVector3(const Vector3& vector);

/// Every element counts once.
std::uint32_t CalculateCheckSumOfMatrix33(const Matrix33& matrix);

/// Every sector index and every component counts once.
std::uint32_t CalculateCheckSumOfGalaxyPosition(const GalaxyPosition& position);

/// The position, and each row of the rotation weighted as a vector.
std::uint32_t CalculateCheckSumOfGalaxyBasis(const GalaxyBasis& basis);

} // namespace Velk
