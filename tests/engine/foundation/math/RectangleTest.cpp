/*
 * Checks integer rectangles kept as left, top, right and bottom edges, with sizes and centers
 * worked out from those edges.
 */
#include "engine/foundation/math/Rectangle.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

TEST(RectangleTest, IsPlacedAndMeasuredByItsEdges)
{
    const Rectangle area = Rectangle::FromPositionAndSize({-20, 10}, {1, 2}, {5, 7});
    EXPECT_EQ(area, (Rectangle{-19, 12, -14, 19}));
    EXPECT_EQ(area.GetSize(), (Size{5, 7}));
    // The exact center is {-16.5, 15.5}; both halves go down, to -17 and 15.
    EXPECT_EQ(area.GetCenter(), (Point{-17, 15}));
    EXPECT_EQ(Point::GetDistance({1, 1}, {-2, 5}), 5.0f);
}

TEST(RectangleTest, AnyEdgesFromAFileKeepTheirSize)
{
    // maxInt + 10 and minInt - 10 leave the range of int; the size returns only if adding and
    // subtracting wrap alike.
    EXPECT_EQ(Rectangle::FromPositionAndSize({maxInt, minInt}, {10, -10}).GetSize(), (Size{10, -10}));
}

TEST(RectangleTest, TouchingEdgesIntersect)
{
    const Rectangle area{0, 0, 10, 10};
    for (const Point side : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
    {
        const Rectangle touching = area.Offset({side.x * 10, side.y * 10});
        // Edges are inclusive: 0..10 and 10..20 share 10, and one step further parts them.
        EXPECT_TRUE(area.Intersects(touching));
        EXPECT_FALSE(area.Intersects(touching.Offset(side)));
    }
}

} // namespace
} // namespace Velk
