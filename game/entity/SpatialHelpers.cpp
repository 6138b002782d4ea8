/*
 * Measures distances and headings from the entities' spatial parts as they stand at the call, and
 * keeps nothing. The angle test for a target reduces to the one for a direction, so both share one
 * rule.
 */
#include "game/entity/SpatialHelpers.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"

namespace Velk
{

float GetDistanceBetweenEntities(bool isLessRadii, Entity& a, Entity& b)
{
    // Must come before the radii are subtracted, or an entity of radius 30 would lie -60 from
    // itself.
    if (&a == &b)
        return 0.0f;

    const ISpatial& spatialA = *a.GetISpatial();
    const ISpatial& spatialB = *b.GetISpatial();
    const float distance =
        GalaxyPosition::GetVectorToAbsolute(spatialB.GetBasis().position, spatialA.GetBasis().position).GetLength();
    if (!isLessRadii)
        return distance;
    // Centres 100 apart with radii 30 and 80 give -10, an overlap of 10.
    return float(double(distance) - spatialA.GetRadius() - spatialB.GetRadius());
}

Vector3 GetVectorBetweenEntities(Entity& from, Entity& to)
{
    return GalaxyPosition::GetVectorToAbsolute(from.GetISpatial()->GetBasis().position,
                                               to.GetISpatial()->GetBasis().position);
}

bool IsEntityWithinAngle(Entity& viewer, float maxAngle, Entity& target)
{
    return IsDirectionWithinAngle(viewer, GetVectorBetweenEntities(viewer, target), maxAngle);
}

bool IsDirectionWithinAngle(Entity& entity, const Vector3& direction, float maxAngle)
{
    const Vector3& forward = entity.GetISpatial()->GetBasis().rotation.forward;
    // Clamping keeps the cosine within what the arc cosine accepts, since rounding can push the
    // product of two unit vectors just past 1.
    return ACos(Vector3::DotClamped(direction.GetNormalized(), forward)) <= maxAngle;
}

Vector3 ProjectOntoOrbitBodyPlane(Entity& entity, const Vector3& vector)
{
    const IChild* child = entity.GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    const ISpatial* spatial = body ? body->GetISpatial() : nullptr;
    // Covers an entity that is no child, a child with no orbit body, and a body with no spatial
    // part.
    if (!spatial)
        return vector;
    const Vector3& up = spatial->GetBasis().rotation.up;
    // Dividing by the squared length makes the result right even when `up` is not of unit length:
    // for (3, 4, 0) and an up of (0, 2, 0), `along` is 8 / 4 = 2, which leaves (3, 0, 0).
    const double along = Vector3::DotUnrounded(vector, up) / up.GetLengthSquared();
    return vector - up * float(along);
}

} // namespace Velk
