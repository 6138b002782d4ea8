#pragma once

#include "engine/foundation/math/HitList.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"

namespace Velk
{

/// A bounding sphere.
struct Sphere : Record
{
    Sphere() = default;
    Sphere(const Vector3& center, float radius) : center(center), radius(radius) {}

    void Describe(Fields& fields) override;

    /// Spheres that only touch intersect.
    bool Intersects(const Sphere& other) const;

    /// Also gives the squared distance between the centres, whether or not the spheres meet.
    bool Intersects(const Sphere& other, float& distanceSquared) const;

    /// Adds where the ray enters and where it leaves; from inside, only the latter.
    bool IntersectsRay(const Vector3& origin, const Vector3& direction, HitList& hits) const;

    Vector3 center;
    float radius = 0.0f;
};

} // namespace Velk
