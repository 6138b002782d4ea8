/*
 * Checks the geometry of billboards without any device: where an anchor puts the corners of a
 * quad, and how its right and up axes turn. Anchors are mapped to extents first, from which the
 * corner offsets are computed.
 */
#include "engine/media/primitives/Billboard.h"
#include "tests/support/MathMatchers.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;

constexpr Vector3 x = Vector3::UnitX();
constexpr Vector3 y = Vector3::UnitY();
constexpr Vector3 z = Vector3::UnitZ();

testing::Matcher<BillboardAxes> AreAxes(const Vector3& right, const Vector3& up)
{
    return testing::FieldsAre(IsNearVector(right), IsNearVector(up));
}

TEST(BillboardTest, TheAnchorIsThePointOfTheQuadThatLiesOnItsPosition)
{
    // The top left corner of a quad of 4 by 2, by the anchor's number in a file.
    constexpr Vector3 topLeftCorners[] = {{-2, 1, 0}, {0, 1, 0},  {-4, 1, 0}, {0, 0, 0}, {-2, 0, 0},
                                          {-4, 0, 0}, {-4, 2, 0}, {-2, 2, 0}, {0, 2, 0}};
    for (const BillboardAnchor anchor : EnumValues<BillboardAnchor>())
    {
        // Indexes the table by the enumerator's number, so the values must run from 0 to 8 without
        // Invalid.
        const Vector3 topLeft = topLeftCorners[int(anchor)];
        // Corners go round from the top left: 4 along x, 2 down y, then back.
        EXPECT_THAT(ComputeQuadCornerOffsets({x, y}, GetBillboardAnchorRect(anchor), 4.0f, 2.0f),
                    ElementsAre(topLeft, topLeft + 4 * x, topLeft + 4 * x - 2 * y, topLeft - 2 * y))
            << "anchor " << int(anchor);
    }

    constexpr BillboardExtents previous = {1, 2, 3, 4};
    // An unknown number keeps the extents passed in, while Invalid gives default ones.
    EXPECT_EQ(GetBillboardAnchorRect(BillboardAnchor(9), previous), previous);
    EXPECT_EQ(GetBillboardAnchorRect(BillboardAnchor::Invalid), BillboardExtents());
}

TEST(BillboardTest, AxesTurnInThePlaneOfTheQuad)
{
    // Each axis points somewhere unusual, so that mixing up right, up and forward shows in the
    // results.
    const Matrix33 orientation = {.right = y, .up = z, .forward = x};

    EXPECT_THAT(GetRotatedBillboardAxes(z, y, 0.0f), AreAxes(-x, y));
    EXPECT_THAT(GetRotatedBillboardAxes(z, y, halfPi), AreAxes(y, x));
    EXPECT_THAT(GetAxesRotatedAroundUp(orientation, 0.0f), AreAxes(y, x));
    EXPECT_THAT(GetAxesRotatedAroundUp(orientation, halfPi), AreAxes(-x, y));
    EXPECT_THAT(GetAxesRotatedAroundForward(orientation, 0.0f), AreAxes(-y, z));
    EXPECT_THAT(GetAxesRotatedAroundForward(orientation, halfPi), AreAxes(-z, -y));
    // The same turn as around forward: y goes to z, and z to -y.
    EXPECT_THAT(RotateVectorPairAroundLocalZ({y, z}, orientation, halfPi), AreAxes(z, -y));
}

} // namespace
} // namespace Velk
