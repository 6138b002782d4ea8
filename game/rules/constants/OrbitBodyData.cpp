#include "game/rules/constants/OrbitBodyData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void OrbitBodyData::Describe(Fields& fields)
{
    fields("MinStarToPlanetGravityDistance", minStarToPlanetGravityDistance);
    fields("MinInterPlanetGravityDistance", minInterPlanetGravityDistance);
    fields("MaxInterPlanetGravityDistance", maxInterPlanetGravityDistance);
}

} // namespace Velk
