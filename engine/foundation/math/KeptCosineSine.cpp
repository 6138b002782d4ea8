/*
 * Takes the cosine and sine anew only when the angle's bits change.
 */
#include "engine/foundation/math/KeptCosineSine.h"

#include "engine/foundation/math/Scalar.h"

#include <bit>
#include <cstdint>

namespace Velk
{

void KeptCosineSine::For(float newAngle)
{
    // By bits, -0 differs from +0, and a NaN matches itself.
    if (std::bit_cast<std::uint32_t>(newAngle) == std::bit_cast<std::uint32_t>(angle))
        return;
    angle = newAngle;
    cosine = Cos(newAngle);
    sine = Sin(newAngle);
}

} // namespace Velk
