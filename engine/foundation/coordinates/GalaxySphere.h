#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

/// A sphere in the galaxy, for collisions and ranges. Its surface counts as inside.
struct GalaxySphere
{
    bool ContainsPoint(const GalaxyPosition& point) const;

    GalaxyPosition center;
    float radius = 0.0f;
};

bool DoGalaxySpheresOverlap(const GalaxySphere& a, const GalaxySphere& b);

/// Also gives the vector from the centre of `b` to that of `a` and its squared length, whatever the answer.
bool DoGalaxySpheresOverlap(const GalaxySphere& a, const GalaxySphere& b, Vector3& offset, float& distanceSquared);

} // namespace Velk
