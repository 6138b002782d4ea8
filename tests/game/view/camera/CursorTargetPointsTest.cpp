/*
 * Checks how a cursor ray becomes a point on a plane near a body or a height above it, and how a
 * command target gives a position. The geometry tests look from the origin at a body straight
 * ahead, so expected values follow from the ray's coordinates. Results come back through pointers,
 * and the refused cases check that these are left unwritten.
 */
#include "game/view/camera/CursorTargetPoints.h"
#include "tests/support/MathMatchers.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

using testing::FloatNear;

/// A body at (0, 0, 1000) whose plane is that of x and z, seen from the origin.
GalaxyBasis MakeBodyFrame()
{
    GalaxyBasis frame;
    frame.position = GalaxyPosition().Add({0, 0, 1000});
    return frame;
}

CursorRay MakeRay(const Vector3& through)
{
    return {GalaxyPosition(), through.GetDirection()};
}

TEST(CursorTargetPointsTest, FindsThePointOnTheBodysPlaneAndClampsItsDistance)
{
    const GalaxyBasis frame = MakeBodyFrame();
    const CursorRay ray = MakeRay({10, -100, 1000}); // meets the plane 100 below the eye at (10, -100, 1000)

    GalaxyPosition point;
    Vector3 offset;
    ASSERT_TRUE(GetCursorPointOnEntityPlane(ray, frame, &point, &offset, -100.0f, 0.0f, 0.0f, false));
    // The hit lies at (10, -100, 0) from the body; the offset drops the plane's height and keeps
    // (10, 0, 0).
    EXPECT_THAT(offset, IsNearVector({10, 0, 0}, 1e-3f));

    // With true as the last argument the length of 10 is stretched to the lower limit of 1000 in
    // the same direction. The point comes back at the body's own height, not 100 below.
    ASSERT_TRUE(GetCursorPointOnEntityPlane(ray, frame, &point, &offset, -100.0f, 1000.0f, 2000.0f, true));
    EXPECT_THAT(offset, IsNearVector({1000, 0, 0}, 1e-2f));
    EXPECT_THAT(GalaxyPosition::GetVectorTo(frame.position, point), IsNearVector({1000, 0, 0}, 1e-2f));

    // Too near the centre to have a direction: the centre itself.
    ASSERT_TRUE(GetCursorPointOnEntityPlane(MakeRay({0.001f, -100, 1000}), frame, &point, &offset, -100.0f, 1000.0f,
                                            2000.0f, true));
    EXPECT_EQ(offset, Vector3{});
    EXPECT_EQ(point, frame.position);
}

TEST(CursorTargetPointsTest, RayAlongThePlaneOrMeetingItBehindTheEyeGivesNoPoint)
{
    const GalaxyBasis frame = MakeBodyFrame();
    // The first ray runs parallel to the plane 100 below; the second climbs and would meet it only
    // at (0, -100, -100), behind the eye.
    for (const Vector3 through : {Vector3{0, 0, 1}, Vector3{0, 1, 1}})
    {
        GalaxyPosition point = GalaxyPosition().Add({1, 2, 3});
        Vector3 offset{4, 5, 6};
        EXPECT_FALSE(GetCursorPointOnEntityPlane(MakeRay(through), frame, &point, &offset, -100.0f, 0, 0, false));
        EXPECT_EQ(point, GalaxyPosition().Add({1, 2, 3}));
        EXPECT_EQ(offset, (Vector3{4, 5, 6}));
    }
}

TEST(CursorTargetPointsTest, HeightAboveTheBodyIsBoundedAndSigned)
{
    const GalaxyBasis frame = MakeBodyFrame();
    const Vector3 viewingAxis = Vector3::UnitZ();
    struct Case
    {
        Vector3 through;
        float expected;
    };
    const Case cases[] = {
        {{0, 30, 1000}, 30.0f},
        {{0, 5000, 1000}, 200.0f},
        {{0, -5000, 1000}, -200.0f},
    };
    for (const Case& test : cases)
    {
        // Height is taken where the ray reaches the body's depth of 1000: 5000 there is cut to the
        // limit of 200, and -5000 to -200.
        float height = 0.0f;
        ASSERT_TRUE(GetCursorHeightAboveEntity(MakeRay(test.through), viewingAxis, frame, &height, {}, 0.0f, 200.0f));
        EXPECT_THAT(height, FloatNear(test.expected, 1e-2f)) << test.through.y;
    }

    float untouched = 7.0f;
    EXPECT_FALSE(GetCursorHeightAboveEntity(MakeRay({1, 0, 0}), viewingAxis, frame, &untouched, {}, 0.0f, 200.0f));
    EXPECT_EQ(untouched, 7.0f);
}

TEST(CursorTargetPointsTest, TargetWithoutAnEntityLiesAtTheOrigin)
{
    CommandTarget target;
    target.useOffset = true;
    target.offset = {1, 2, 3};
    target.height = 4.0f;
    EXPECT_EQ(GetTargetPosition(target), GalaxyPosition());
    // The height adds to the offset's y: 2 + 4 = 6.
    EXPECT_EQ(GetTargetOffsetPoint(target), (Vector3{1, 6, 3}));
}

} // namespace
} // namespace Velk
