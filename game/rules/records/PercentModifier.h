#pragma once

namespace Velk
{

/// The factor by which a percentage modifier scales a value: 1 + m for a gain, 1 / (1 - m) for a loss, so that equal
/// gains and losses undo each other and no loss can take a value below 0.
float PercentModifierFactor(float modifier);

} // namespace Velk
