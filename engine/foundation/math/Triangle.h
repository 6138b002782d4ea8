#pragma once

#include "engine/foundation/math/HitList.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

/// Three corners in space.
struct Triangle
{
    Vector3 a;
    Vector3 b;
    Vector3 c;
};

/// Hits either face, edges included. A triangle that is tiny or seen edge-on is missed.
bool RayIntersectsTriangle(const Triangle& triangle, const Vector3& origin, const Vector3& direction, HitList& hits);

} // namespace Velk
