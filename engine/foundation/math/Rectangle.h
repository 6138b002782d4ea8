/*
 * Places, moves, shrinks and tests pixel rectangles. The four edges are the only state; sizes,
 * corners and the centre are derived from them. Nothing here puts the edges in order: shrinking a
 * width of 10 by 6 from both sides leaves a width of -2, and such a rectangle contains no point.
 */
#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/Size.h"

namespace Velk
{

/// An area in pixels, held as its four edges.
struct Rectangle
{
    static constexpr Rectangle FromPositionAndSize(Point position, Size size)
    {
        // Moving both corners alike keeps the size: position (10, 20) with size 30 by 40 gives the
        // edges 10, 20, 40 and 60.
        return Rectangle{0, 0, size.width, size.height}.Offset(position);
    }

    static constexpr Rectangle FromPositionAndSize(Point position, Point offset, Size size)
    {
        return FromPositionAndSize(position + offset, size);
    }

    constexpr bool operator==(const Rectangle&) const = default;

    constexpr int GetWidth() const { return WrappingSubtract(right, left); }
    constexpr int GetHeight() const { return WrappingSubtract(bottom, top); }
    constexpr Size GetSize() const { return {GetWidth(), GetHeight()}; }

    constexpr Point GetTopLeft() const { return {left, top}; }
    constexpr Point GetTopRight() const { return {right, top}; }
    constexpr Point GetBottomLeft() const { return {left, bottom}; }
    constexpr Point GetBottomRight() const { return {right, bottom}; }
    // Half the size is added to the corner, so the sum of two edges is never formed. Halves
    // truncate: edges 0 and 5 give 2.
    constexpr Point GetCenter() const { return GetTopLeft() + Point{GetWidth() / 2, GetHeight() / 2}; }

    /// A copy, moved by the offset.
    [[nodiscard]] constexpr Rectangle Offset(Point offset) const
    {
        const Point topLeft = GetTopLeft() + offset;
        const Point bottomRight = GetBottomRight() + offset;
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    /// A copy whose edges are moved inward, each by its own distance.
    [[nodiscard]] constexpr Rectangle Shrink(int fromLeft, int fromTop, int fromRight, int fromBottom) const
    {
        return {WrappingAdd(left, fromLeft), WrappingAdd(top, fromTop), WrappingSubtract(right, fromRight),
                WrappingSubtract(bottom, fromBottom)};
    }

    /// The edges count as inside.
    constexpr bool Contains(Point point) const
    {
        // With the edges included, a rectangle of zero size still contains one point.
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }

    /// The edges count as outside.
    constexpr bool ContainsStrictly(Point point) const
    {
        return left < point.x && point.x < right && top < point.y && point.y < bottom;
    }

    /// Rectangles that only touch intersect.
    constexpr bool Intersects(const Rectangle& other) const
    {
        // Two ordered ranges meet when neither starts after the other ends, and this must hold on
        // both axes.
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

} // namespace Velk
