#pragma once

// The geometry of a flat picture in space: two axes span its plane, and its anchor says which of its points lies on
// the position that it is drawn at.

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"

#include <array>

namespace Velk
{

/// Files store it by number.
enum class BillboardAnchor
{
    Invalid = -1,
    Center,
    Left,
    Right,
    TopLeft,
    Top,
    TopRight,
    BottomRight,
    Bottom,
    BottomLeft,
    Count
};

/// Where the edges of a quad lie from its anchor, in units of its size. Up is positive.
struct BillboardExtents
{
    bool operator==(const BillboardExtents&) const = default;

    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct BillboardAxes
{
    Vector3 right;
    Vector3 up;
};

/// Top left, top right, bottom right, bottom left.
using QuadCorners = std::array<Vector3, 4>;

/// A number that is no anchor gives `fallback`.
BillboardExtents GetBillboardAnchorRect(BillboardAnchor anchor, const BillboardExtents& fallback = {});

QuadCorners ComputeQuadCornerOffsets(const BillboardAxes& axes, const BillboardExtents& extents, float width,
                                     float height);

/// For a quad that runs along `direction` and faces along `axis` as well as it can, turned about the negated axis.
BillboardAxes GetRotatedBillboardAxes(const Vector3& axis, const Vector3& direction, float angle);

/// For a quad that lies flat in the orientation: its right and forward, turned about its up.
BillboardAxes GetAxesRotatedAroundUp(const Matrix33& orientation, float angle);

/// For a quad that faces forward in the orientation: its left and up, turned about its forward.
BillboardAxes GetAxesRotatedAroundForward(const Matrix33& orientation, float angle);

/// Turns the axes about the orientation's forward.
BillboardAxes RotateVectorPairAroundLocalZ(const BillboardAxes& axes, const Matrix33& orientation, float angle);

} // namespace Velk
