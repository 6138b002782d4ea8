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

    /// "above 0", "from 0 to 1000", "above 0 and 16777216 or less"
    DynamicString Describe() const;
};

/// What the game divides by, or builds for a time.
inline constexpr ValueBounds positive = {.least = 0.0, .isLeastExcluded = true};

/// What is counted, or sized.
inline constexpr ValueBounds notNegative = {.least = 0.0};

/// A number of any size, as long as it is one.
inline constexpr ValueBounds finite = {};

/// 2^24, the most that a float counts in whole units: beyond it not every whole number is a float, so a hit, a payment
/// or a restore of a point is rounded away, and an amount of 1e30 no damage can ever wear down.
inline constexpr double mostWholeAmount = 16777216.0;

constexpr ValueBounds NotNegativeUpTo(double most)
{
    return {.least = 0.0, .most = most};
}

constexpr ValueBounds PositiveUpTo(double most)
{
    return {.least = 0.0, .most = most, .isLeastExcluded = true};
}

/// A share of a whole, or a chance.
inline constexpr ValueBounds proportion = NotNegativeUpTo(1.0);

/// Points of hull, shield or antimatter, and amounts of a resource.
inline constexpr ValueBounds positiveAmount = PositiveUpTo(mostWholeAmount);
inline constexpr ValueBounds amount = NotNegativeUpTo(mostWholeAmount);

/// A number of either sign, such as a component of a velocity, whose size is at most `most`.
constexpr ValueBounds UpToMagnitude(double most)
{
    return {.least = -most, .most = most};
}

} // namespace Velk
