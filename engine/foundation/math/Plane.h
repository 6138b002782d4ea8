#pragma once

#include "engine/foundation/math/HitList.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

/// The points p for which normal . p + d = 0.
struct Plane
{
    static Plane FromNormalAndPoint(const Vector3& normal, const Vector3& point);

    /// Misses only when the ray runs along the plane: a plane behind the origin adds a negative distance.
    bool IntersectsRay(const Vector3& origin, const Vector3& direction, HitList& hits) const;

    Vector3 normal;
    float d = 0.0f;
};

} // namespace Velk
