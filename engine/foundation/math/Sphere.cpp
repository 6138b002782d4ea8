/*
 * Names a sphere's fields for its record and tests it against spheres and rays. The sphere test
 * compares squares and so needs no root, while the ray test solves a quadratic whose solutions
 * count in lengths of the direction.
 */
#include "engine/foundation/math/Sphere.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void Sphere::Describe(Fields& fields)
{
    fields("Position", center);
    fields("Radius", radius);
}

bool Sphere::Intersects(const Sphere& other) const
{
    float distanceSquared = 0.0f;
    return Intersects(other, distanceSquared);
}

bool Sphere::Intersects(const Sphere& other, float& distanceSquared) const
{
    distanceSquared = (center - other.center).GetLengthSquared();
    const double reach = double(radius) + other.radius;
    return reach * reach >= distanceSquared;
}

bool Sphere::IntersectsRay(const Vector3& origin, const Vector3& direction, HitList& hits) const
{
    // The ray meets the surface at each distance t with a t^2 + 2 b t + c = 0.
    const Vector3 fromCenter = origin - center;
    const float a = direction.GetLengthSquared();
    const float b = Vector3::DotProduct(direction, fromCenter);
    // Negative when the origin is inside; the two solutions then have opposite signs.
    const float c = float(fromCenter.GetLengthSquared() - double(radius) * radius);
    const float discriminant = float(double(b) * b - double(a) * c);

    if (discriminant > 0.0f)
    {
        const double root = Sqrt(discriminant);
        const float scale = 1.0f / a;
        // From 5 before the centre of a sphere of radius 3, with a unit direction, b is -5, c 16
        // and the discriminant 9: entry 2, exit 8.
        const float entry = float((-b - root) * scale);
        const float exit = float((root - b) * scale);
        if (entry > 0.0f)
            hits.Add(entry);
        if (exit >= 0.0f)
            hits.Add(exit);
    }
    else if (discriminant == 0.0f)
    {
        const float graze = -b / a;
        if (graze >= 0.0f)
            hits.Add(graze);
    }
    return hits.HasHits();
}

} // namespace Velk
