#pragma once

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"

#include <optional>

namespace Velk
{

/// A box turned to any orientation: the collision shape of a unit.
struct OrientedBox
{
    Vector3 center;
    Vector3 halfExtents; ///< Along the box's own axes.
    Matrix33 axes;
};

struct BoxOverlap
{
    /// Moves the first box away from the second. As long as `depth`, except between coincident boxes, where it is a
    /// unit vector.
    Vector3 push;
    float depth = 0.0f;
};

/// Nothing when the boxes are apart or only touch. Boxes whose centres are within one unit count as coincident, and
/// a draw from the simulation stream settles which way they part: only the simulation may call this.
std::optional<BoxOverlap> OrientedBoxesIntersect(const OrientedBox& a, const OrientedBox& b);

} // namespace Velk
