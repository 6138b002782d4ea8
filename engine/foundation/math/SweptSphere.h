#pragma once

#include "engine/foundation/math/Sphere.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

/// A sphere moved along a segment.
struct SweptSphere
{
    /// Bounds the segment alone: the swept radius is not added.
    Sphere GetBoundingSphere() const;

    /// Measured from the segment, not from the swept surface.
    float GetDistanceToPoint(const Vector3& point) const;

    Vector3 start;
    Vector3 end;
    float radius = 0.0f;
};

/// The sphere must also meet `GetBoundingSphere`, so one that only touches a rounded end is missed.
bool SweptSphereIntersectsSphere(const SweptSphere& swept, const Sphere& sphere);

} // namespace Velk
