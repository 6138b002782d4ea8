#pragma once

#include "engine/foundation/text/DynamicString.h"

#include <limits>

namespace Velk
{

/// The numbers that the game can take for a field that it divides, builds or sizes by. Reading a value beyond them,
/// or one that is not written as a number, reports it where it stands in its file; the value is kept as it was read,
/// so that a converted file says what its source said.
struct ValueBounds
{
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    bool isLeastExcluded = false; ///< The value must lie above `least`.

    /// Never for NaN or an infinity.
    bool Contains(double value) const;

    /// "above 0", "from 0 to 1000"
    DynamicString Describe() const;
};

/// What the game divides by, or builds for a time.
inline constexpr ValueBounds positive = {.least = 0.0, .isLeastExcluded = true};

/// What is counted, or sized.
inline constexpr ValueBounds notNegative = {.least = 0.0};

/// A number of any size, as long as it is one.
inline constexpr ValueBounds finite = {};

constexpr ValueBounds NotNegativeUpTo(double most)
{
    return {.least = 0.0, .most = most};
}

} // namespace Velk
