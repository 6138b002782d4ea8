/*
 * Builds the corners of a flat quad from two axes and an anchor, and keeps no state. The anchor
 * gives extents in units of the quad's size, one of the axis functions gives its plane, and
 * ComputeQuadCornerOffsets multiplies the two.
 */
#include "engine/media/primitives/Billboard.h"

#include "engine/foundation/containers/EnumArray.h"

namespace Velk
{
namespace
{

// The rows must follow the order of BillboardAnchor, which indexes them. In each, right minus left
// and top minus bottom are 1, so the quad keeps its full size.
constexpr EnumArray<BillboardAnchor, BillboardExtents> anchorExtents = {{{
    {-0.5f, 0.5f, 0.5f, -0.5f}, // Center
    {0.0f, 0.5f, 1.0f, -0.5f},  // Left
    {-1.0f, 0.5f, 0.0f, -0.5f}, // Right
    {0.0f, 0.0f, 1.0f, -1.0f},  // TopLeft
    {-0.5f, 0.0f, 0.5f, -1.0f}, // Top
    {-1.0f, 0.0f, 0.0f, -1.0f}, // TopRight
    {-1.0f, 1.0f, 0.0f, 0.0f},  // BottomRight
    {-0.5f, 1.0f, 0.5f, 0.0f},  // Bottom
    {0.0f, 1.0f, 1.0f, 0.0f},   // BottomLeft
}}};

BillboardAxes Rotate(const BillboardAxes& axes, const Vector3& axis, float angle)
{
    if (angle == 0.0f)
        return axes;

    const Matrix33 rotation = Matrix33::FromAxisAngle(axis, angle);
    return {axes.right * rotation, axes.up * rotation};
}

} // namespace

BillboardExtents GetBillboardAnchorRect(BillboardAnchor anchor, const BillboardExtents& fallback)
{
    // Keeps Invalid, which is -1, from indexing the table.
    return IsValid(anchor) ? anchorExtents[anchor] : fallback;
}

// The offsets start at the anchor. With TopLeft, width 4 and height 2 they are zero, 4 right, 4
// right and 2 down, and 2 down.
QuadCorners ComputeQuadCornerOffsets(const BillboardAxes& axes, const BillboardExtents& extents, float width,
                                     float height)
{
    const Vector3 left = axes.right * (extents.left * width);
    const Vector3 right = axes.right * (extents.right * width);
    const Vector3 top = axes.up * (extents.top * height);
    const Vector3 bottom = axes.up * (extents.bottom * height);
    return {left + top, right + top, right + bottom, left + bottom};
}

BillboardAxes GetRotatedBillboardAxes(const Vector3& axis, const Vector3& direction, float angle)
{
    // The cross product shrinks to nothing as the two vectors become parallel, and the quad's
    // width with it.
    return Rotate({Vector3::CrossProduct(axis, direction), direction}, -axis, angle);
}

BillboardAxes GetAxesRotatedAroundUp(const Matrix33& orientation, float angle)
{
    return Rotate({orientation.right, orientation.forward}, orientation.up, angle);
}

BillboardAxes GetAxesRotatedAroundForward(const Matrix33& orientation, float angle)
{
    return Rotate({-orientation.right, orientation.up}, orientation.forward, angle);
}

BillboardAxes RotateVectorPairAroundLocalZ(const BillboardAxes& axes, const Matrix33& orientation, float angle)
{
    return Rotate(axes, orientation.forward, angle);
}

} // namespace Velk
