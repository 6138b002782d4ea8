#pragma once

// How values enter the sums that peers compare to find out whether their simulations still agree. Every sum wraps.
// An integer adds its value, and a bool 0 or 1.

#include "engine/foundation/text/StringView.h"

#include <bit>
#include <cstdint>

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

/// The sum of the code units.
std::uint32_t CalculateCheckSumOfString(StringView text);

/// The axes weigh 1, 2 and 3.
std::uint32_t CalculateCheckSumOfVector3(const Vector3& vector);

/// Every element weighs 1.
std::uint32_t CalculateCheckSumOfMatrix33(const Matrix33& matrix);

} // namespace Velk
