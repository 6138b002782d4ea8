/*
 * Builds planes from a normal and a point, and finds where a ray crosses one.
 */
#include "engine/foundation/math/Plane.h"

namespace Velk
{

Plane Plane::FromNormalAndPoint(const Vector3& normal, const Vector3& point)
{
    const Vector3 unitNormal = normal.GetNormalized();
    return {unitNormal, -Vector3::DotProduct(unitNormal, point)};
}

bool Plane::IntersectsRay(const Vector3& origin, const Vector3& direction, HitList& hits) const
{
    constexpr float minDescent = 0.0001f;
    const float descent = -Vector3::DotProduct(normal, direction);
    if (Abs(descent) >= minDescent)
    {
        const double height = Vector3::DotUnrounded(normal, origin) + d;
        // Counted in lengths of `direction`: from a height of 6, a descent of 2 gives 3.
        hits.Add(float(height / descent));
    }
    return hits.HasHits();
}

} // namespace Velk
