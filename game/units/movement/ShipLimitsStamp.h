#pragma once

#include <cstdint>

namespace Velk
{

/// What the limits of every ship read beyond the ship itself, to which a result kept from them is compared: the
/// galaxy's ship speed, the game time, whose passing ends a recent break of peace, and the versions of the players'
/// relations and of what else makes a body a safe area. A ship's own part is its buffs and where it is.
struct ShipLimitsStamp
{
    std::uint64_t gameTime = 0; ///< By its bits.
    std::uint32_t relationsVersion = 0;
    std::uint32_t safeAreasVersion = 0;
    int shipPhysicsSpeed = 0;

    bool operator==(const ShipLimitsStamp&) const = default;
};

} // namespace Velk
