#pragma once

#include "engine/foundation/records/ValueBounds.h"

namespace Velk
{

/// A percentage modifier that the data gives, such as a game speed's: a factor from a thousandth to a thousand, far
/// beyond the data's few tenths, where a rate that the game adds up tick by tick outgrows what a saved game holds.
inline constexpr ValueBounds percentModifierBounds = UpToMagnitude(999.0);

/// The factor by which a percentage modifier scales a value: 1 + m for a gain, 1 / (1 - m) for a loss, so that equal
/// gains and losses undo each other and no loss can take a value below 0.
float PercentModifierFactor(float modifier);

} // namespace Velk
