/*
 * Renews the cached position and radius from the entity's virtual getters, either alone or as a
 * step of the checksum.
 */
#include "game/entity/ISpatial.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/CheckSum.h"

namespace Velk
{

const GalaxyPosition& ISpatial::RefreshCache()
{
    cachedPosition = GetBasis().position;
    cachedRadius = GetRadius();
    return cachedPosition;
}

std::uint32_t ISpatial::GetCheckSum()
{
    // Unsigned arithmetic, so the sum wraps around instead of overflowing.
    const std::uint32_t live = CalculateCheckSumOfGalaxyBasis(GetBasis()) + CalculateCheckSumOfFloat(GetRadius());
    RefreshCache();
    return live + CalculateCheckSumOfGalaxyPosition(cachedPosition) + CalculateCheckSumOfFloat(cachedRadius);
}

} // namespace Velk
