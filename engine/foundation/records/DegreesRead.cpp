#include "engine/foundation/records/DegreesRead.h"

#include <bit>
#include <cstdint>

namespace Velk
{

float DegreesRead::GetDegrees(float radians, float degreesPerRadian) const
{
    // Bit for bit, so that a changed sign or a NaN counts as a change.
    const bool isAsRead = hasRead && std::bit_cast<std::uint32_t>(radians) == std::bit_cast<std::uint32_t>(readRadians);
    return isAsRead ? readDegrees : radians * degreesPerRadian;
}

void DegreesRead::Remember(float radians, float degrees)
{
    hasRead = true;
    readRadians = radians;
    readDegrees = degrees;
}

} // namespace Velk
