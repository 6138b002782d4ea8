/*
 * Turns a signed modifier into a multiplier: 0.25 gives 1.25, and -0.25 gives 0.8.
 */
#include "game/rules/records/PercentModifier.h"

namespace Velk
{

float PercentModifierFactor(float modifier)
{
    if (modifier >= 0.0f)
        return float(1.0 + modifier);
    return float(1.0 / (1.0 - modifier));
}

} // namespace Velk
