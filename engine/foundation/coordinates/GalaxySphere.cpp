/*
 * Tests spheres against points and each other by squared distances, which spares a square root.
 * Both tests measure with `GetVectorToAbsolute`, so they round places alike.
 */
#include "engine/foundation/coordinates/GalaxySphere.h"

namespace Velk
{

bool GalaxySphere::ContainsPoint(const GalaxyPosition& point) const
{
    const float distanceSquared = GalaxyPosition::GetVectorToAbsolute(center, point).GetLengthSquared();
    return distanceSquared - double(radius) * radius <= 0.0;
}

bool DoGalaxySpheresOverlap(const GalaxySphere& a, const GalaxySphere& b)
{
    Vector3 offset;
    float distanceSquared = 0.0f;
    return DoGalaxySpheresOverlap(a, b, offset, distanceSquared);
}

bool DoGalaxySpheresOverlap(const GalaxySphere& a, const GalaxySphere& b, Vector3& offset, float& distanceSquared)
{
    offset = GalaxyPosition::GetVectorToAbsolute(b.center, a.center);
    distanceSquared = offset.GetLengthSquared();
    const double reach = double(a.radius) + b.radius;
    // The square is rounded to a float like the distance it meets. Radii 3 and 4 still touch at a
    // squared distance of 49.
    return float(reach * reach) >= distanceSquared;
}

} // namespace Velk
