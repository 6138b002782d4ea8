/*
 * Tests two turned boxes for overlap by looking for an axis that separates their shadows. The face
 * axes of both boxes are tried first, then the cross products of their edges, and the first gap
 * ends the search. If none is found, the least overlap becomes the depth, but the push runs along
 * the line between the centres, not along the axis of that overlap.
 */
#include "engine/foundation/math/OrientedBox.h"

#include "engine/foundation/math/RandomStreams.h"

#include <cmath>

namespace Velk
{
namespace
{

// Half the length of the box's shadow on the axis: each half extent counts by how far its
// direction leans along the axis.
float GetProjectedRadius(const OrientedBox& box, const Vector3& axis)
{
    double radius = 0.0;
    for (int row = 0; row < 3; ++row)
        radius += std::abs(Vector3::DotUnrounded(axis, box.axes[row])) * box.halfExtents[row];
    return float(radius);
}

/// Looks for an axis on which the shadows of two boxes are apart, and remembers the least overlap on the others.
class SeparatingAxisSearch
{
public:
    SeparatingAxisSearch(const OrientedBox& a, const OrientedBox& b) : a(a), b(b), offset(a.center - b.center) {}

    // The least overlap covers all the tested axes only once this has answered false.
    bool FindsAxis() { return IsSeparatedByFaces(b) || IsSeparatedByFaces(a) || IsSeparatedByEdges(); }
    float GetLeastOverlap() const { return leastOverlap; }

private:
    bool IsSeparatedByFaces(const OrientedBox& box)
    {
        return IsSeparatedOnAxis(box.axes.right) || IsSeparatedOnAxis(box.axes.up) ||
               IsSeparatedOnAxis(box.axes.forward);
    }

    /// The axes are not normalised, so only edges that are nearly at right angles give one.
    bool IsSeparatedByEdges()
    {
        constexpr float unitTolerance = 0.1f;
        for (const Vector3& edgeOfB : {b.axes.right, b.axes.up, b.axes.forward})
        {
            for (const Vector3& edgeOfA : {a.axes.right, a.axes.up, a.axes.forward})
            {
                // The squared length is the squared sine of the angle between the edges, so about
                // 72 to 108 degrees passes; parallel edges give nearly zero.
                const Vector3 axis = Vector3::CrossProduct(edgeOfB, edgeOfA);
                if (IsNearlyEqual(axis.GetLengthSquared(), 1.0f, unitTolerance) && IsSeparatedOnAxis(axis))
                    return true;
            }
        }
        return false;
    }

    bool IsSeparatedOnAxis(const Vector3& axis)
    {
        const double reach = double(GetProjectedRadius(a, axis)) + GetProjectedRadius(b, axis);
        // Centres 5 apart with half shadows of 3 and 1 leave a gap of 1; half shadows of 3 and 3
        // overlap by 1.
        const float gap = float(std::abs(Vector3::DotUnrounded(axis, offset)) - reach);
        if (gap >= 0.0f)
            return true;
        leastOverlap = Min(leastOverlap, -gap);
        return false;
    }

    const OrientedBox& a;
    const OrientedBox& b;
    Vector3 offset;
    float leastOverlap = maxFloat;
};

BoxOverlap PartCoincidentBoxes(const OrientedBox& a, const OrientedBox& b)
{
    // Each coincident pair takes one number from the stream, which shifts the later draws.
    const bool pushesRight = RandomStreams::Get().simulation.GetFloat() > 0.5f;
    return {pushesRight ? a.axes.right : -a.axes.right, Max(a.halfExtents.x, b.halfExtents.x)};
}

} // namespace

std::optional<BoxOverlap> OrientedBoxesIntersect(const OrientedBox& a, const OrientedBox& b)
{
    constexpr float coincidentDistance = 1.0f;
    const Vector3 offset = a.center - b.center;
    // This comes first because centres this close give no dependable direction to push along.
    if (offset.GetLength() <= coincidentDistance)
        return PartCoincidentBoxes(a, b);

    SeparatingAxisSearch search(a, b);
    if (search.FindsAxis())
        return std::nullopt;
    const float depth = search.GetLeastOverlap();
    return BoxOverlap{offset.GetNormalized() * depth, depth};
}

} // namespace Velk
