#include "game/entity/ISpatial.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/CheckSum.h"

namespace Velk
{

std::uint32_t ISpatial::GetSpatialCheckSum() const
{
    const GalaxyBasis& basis = GetBasis();
    const std::uint32_t radius = CalculateCheckSumOfFloat(GetRadius());
    return CalculateCheckSumOfGalaxyBasis(basis) + radius + CalculateCheckSumOfGalaxyPosition(basis.position) + radius;
}

} // namespace Velk
