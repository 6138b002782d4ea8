/*
 * Tests a sphere against a swept one, first by the segment's bounding sphere and then by the
 * distance to the segment.
 */
#include "engine/foundation/math/SweptSphere.h"

namespace Velk
{

Sphere SweptSphere::GetBoundingSphere() const
{
    const Vector3 segment = end - start;
    // Centred on the midpoint, with both ends on the surface.
    return {start + segment * 0.5f, segment.GetLength() * 0.5f};
}

float SweptSphere::GetDistanceToPoint(const Vector3& point) const
{
    return (point - ClosestPointOnSegment(point, start, end)).GetLength();
}

bool SweptSphereIntersectsSphere(const SweptSphere& swept, const Sphere& sphere)
{
    return swept.GetBoundingSphere().Intersects(sphere) &&
           swept.GetDistanceToPoint(sphere.center) <= double(sphere.radius) + swept.radius;
}

} // namespace Velk
