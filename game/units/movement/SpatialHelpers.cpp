/*
 * Measures how far apart two entities are, centre to centre or edge to edge.
 */
#include "game/units/movement/SpatialHelpers.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"

namespace Velk
{

float GetDistanceBetweenEntities(bool isLessRadii, Entity& a, Entity& b)
{
    if (&a == &b)
        return 0.0f;

    const ISpatial& spatialA = *a.GetISpatial();
    const ISpatial& spatialB = *b.GetISpatial();
    const float distance =
        GalaxyPosition::GetVectorToAbsolute(spatialB.GetBasis().position, spatialA.GetBasis().position).GetLength();
    if (!isLessRadii)
        return distance;
    // Entities 100 apart with radii 30 and 80 give -10; the sum is done in double and rounded to
    // float once.
    return float(double(distance) - spatialA.GetRadius() - spatialB.GetRadius());
}

} // namespace Velk
