/*
 * Binds the three gravity distances to their keys, which begin with a capital letter where the
 * members do not.
 */
#include "game/rules/constants/OrbitBodyData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void OrbitBodyData::Describe(Fields& fields)
{
    // The initial -1 lies outside these bounds.
    fields("MinStarToPlanetGravityDistance", minStarToPlanetGravityDistance, notNegative);
    fields("MinInterPlanetGravityDistance", minInterPlanetGravityDistance, notNegative);
    fields("MaxInterPlanetGravityDistance", maxInterPlanetGravityDistance, notNegative);
}

} // namespace Velk
