/*
 * Checks a galaxy camera's projection, screen rays, matrices and saved state, and the frustum that
 * it holds. The helper camera has round numbers, so expected pixels can be worked out by hand.
 * Perspective and viewport are set first, then the projection is computed and the frustum built; a
 * later SetBasis moves both the view and the frustum. Points are given relative to the eye, either
 * as plain vectors or as galaxy positions made by PositionFromRelative.
 */
#include "game/view/camera/GalaxyCamera.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/MathMatchers.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

using testing::FloatNear;

// Half of this angle has a tangent of 1, so at depth d the view reaches d up and down and, on the
// 2 to 1 viewport, 2d to each side.
constexpr float rightAngle = halfPi;

/// A camera at the origin that looks along +z with a right angle of view over a screen twice as wide as high, so
/// that at a depth of 100 a sideways step of 2 units moves the projection by 1 pixel.
GalaxyCamera MakeCamera(float nearPlane = 10.0f, float farPlane = 1000.0f)
{
    GalaxyCamera camera;
    camera.SetPerspective(rightAngle, nearPlane, farPlane);
    camera.SetViewport({{0, 0, 200, 100}, 0.0f, 1.0f});
    camera.UpdateProjection();
    camera.GetFrustum().Build();
    return camera;
}

GalaxyBasis MakeBasis(const GalaxyPosition& position, const Matrix33& rotation)
{
    GalaxyBasis basis;
    basis.position = position;
    basis.rotation = rotation;
    return basis;
}

TEST(GalaxyCameraTest, ProjectsVectorsToPixelsAndSnapsThoseNearTheCenter)
{
    const GalaxyCamera camera = MakeCamera();
    struct Case
    {
        Vector3 fromCamera;
        Point expected;
    };
    // Pixels follow x = 100 + 50 * X / Z and y = 50 - 50 * Y / Z. The second case gives (101, 49)
    // before it snaps; the last gives 100 + 50 * 100 / 50 = 200 and 50 + 50 = 100.
    const Case cases[] = {
        {{0, 0, 100}, {100, 50}},     // the centre
        {{2, 2, 100}, {100, 50}},     // one pixel off on each axis snaps to it
        {{6, 0, 100}, {103, 50}},     // three pixels off stays
        {{0, -6, 100}, {100, 53}},    // y runs down the screen
        {{-200, 100, 100}, {0, 0}},   // the top left corner of the view
        {{100, -50, 50}, {200, 100}}, // the bottom right corner, nearer
    };
    for (const Case& test : cases)
    {
        Point point;
        float depth = -1.0f;
        ASSERT_TRUE(camera.ProjectToScreen(test.fromCamera, point, &depth));
        EXPECT_EQ(point, test.expected) << test.fromCamera.x << " " << test.fromCamera.y;
        EXPECT_GT(depth, 0.0f);
        EXPECT_LT(depth, 1.0f);
    }
}

TEST(GalaxyCameraTest, NeverProjectsWhatLiesBehindOrBesideTheEye)
{
    const GalaxyCamera camera = MakeCamera();
    // The second point has a depth of 0, where the division by depth has no result.
    for (const Vector3 fromCamera : {Vector3{0, 0, -100}, Vector3{50, 0, 0}})
    {
        Point point{7, 8};
        float depth = 9.0f;
        EXPECT_FALSE(camera.ProjectToScreen(fromCamera, point, &depth));
        EXPECT_EQ(point, (Point{7, 8}));
        EXPECT_EQ(depth, 9.0f);
        EXPECT_FALSE(camera.ProjectVector(fromCamera));
    }
    const GalaxyPosition behind = camera.PositionFromRelative({0, 0, -100});
    // This variant returns a plain value, so a point that cannot be projected gives (0, 0), the
    // same as the top left corner.
    const ScreenProjection unprojected = camera.ProjectPositionToScreenF(behind);
    EXPECT_EQ(unprojected.x, 0.0f);
    EXPECT_EQ(unprojected.y, 0.0f);
}

TEST(GalaxyCameraTest, ClampsPixelsOfPointsFarOutsideTheView)
{
    const GalaxyCamera camera = MakeCamera();
    Point point;
    // X / Z is 1e36, so the pixel is about 5e37: still a finite float but far past the range of
    // int, where a plain conversion would be undefined.
    ASSERT_TRUE(camera.ProjectToScreen({1e30f, -1e30f, 1e-6f}, point));
    EXPECT_EQ(point, (Point{maxInt, maxInt}));
    ASSERT_TRUE(camera.ProjectToScreen({-1e30f, 1e30f, 1e-6f}, point));
    EXPECT_EQ(point, (Point{minInt, minInt}));
}

TEST(GalaxyCameraTest, ProjectsNothingBeforeItHasAViewport)
{
    GalaxyCamera camera;
    camera.SetPerspective(rightAngle, 10.0f, 1000.0f);
    camera.UpdateProjection();
    Point point;
    EXPECT_FALSE(camera.ProjectToScreen({0, 0, 100}, point));
}

TEST(GalaxyCameraTest, ScreenRaysPassThroughThePixelsTheyStartFrom)
{
    GalaxyCamera camera = MakeCamera();
    const Matrix33 turned = Matrix33::FromAxisAngle({1, 2, 3}, 0.7f);
    camera.SetBasis(MakeBasis(GalaxyPosition().Add({3e5f, -2e5f, 50}), turned));
    camera.UpdateProjection();

    for (const auto& [x, y] : {std::pair{100.0f, 50.0f}, {13.5f, 87.25f}, {199.0f, 0.5f}})
    {
        const Vector3 direction = camera.GetScreenRayDirection(x, y);
        EXPECT_THAT(direction.GetLength(), FloatNear(1.0f, roundingTolerance));
        // The direction is in world axes from the eye, so it goes back in without the eye's
        // position. Its length drops out in the division by depth, so the factor of 500 does not
        // affect the pixel.
        const std::optional<ScreenProjection> projected = camera.ProjectVector(direction * 500.0f);
        ASSERT_TRUE(projected);
        EXPECT_THAT(projected->x, FloatNear(x, 1e-3f));
        EXPECT_THAT(projected->y, FloatNear(y, 1e-3f));
    }
}

TEST(GalaxyCameraTest, ViewMatrixHoldsTheRotationOnly)
{
    const Matrix33 rotation = Matrix33::FromAxisAngle({0, 1, 1}, 0.3f);
    GalaxyPosition farAway;
    farAway.sectorIndexX = 41;
    farAway.sectorIndexZ = -7;
    farAway.sectorPosition = {5, 6, 7};

    GalaxyCamera atOrigin = MakeCamera();
    GalaxyCamera elsewhere = MakeCamera();
    atOrigin.SetBasis(MakeBasis({}, rotation));
    elsewhere.SetBasis(MakeBasis(farAway, rotation));

    // Compared exactly: the sector offset must not enter the matrix at all, and the last row stays
    // free of translation. Positions therefore have to be made relative to the eye before the view
    // is applied.
    EXPECT_EQ(atOrigin.GetView(), elsewhere.GetView());
    EXPECT_EQ(atOrigin.GetView()[3], (Matrix44::Row{0, 0, 0, 1}));
    EXPECT_EQ(atOrigin.GetView()[0][1], rotation.up.x);
    EXPECT_THAT(atOrigin.GetInverseRotation(), IsNearMatrix(rotation.GetTranspose()));
}

TEST(GalaxyCameraTest, TilesShowTheirShareOfALargerPicture)
{
    GalaxyCamera whole = MakeCamera();
    GalaxyCamera single = MakeCamera();
    single.SetTile(1, 0, 0);
    single.UpdateProjection();
    EXPECT_EQ(single.GetProjection(), whole.GetProjection());

    // In a picture of 2 x 2 tiles the top right tile shows the top right quarter of the view at full size, so the
    // point at that quarter's centre lies at the tile's centre.
    GalaxyCamera topRight = MakeCamera();
    topRight.SetTile(2, 1, 0);
    topRight.UpdateProjection();
    // On the whole picture this point falls on pixel (150, 25), the middle of the top right
    // quarter.
    const std::optional<ScreenProjection> projected = topRight.ProjectVector({100, 50, 100});
    ASSERT_TRUE(projected);
    EXPECT_THAT(projected->x, FloatNear(100.0f, 1e-3f));
    EXPECT_THAT(projected->y, FloatNear(50.0f, 1e-3f));
}

TEST(GalaxyCameraTest, MeasuresSpheresAndTheNearPlane)
{
    const GalaxyCamera camera = MakeCamera();
    int pixels = 0;
    ASSERT_TRUE(camera.GetScreenSize(camera.PositionFromRelative({0, 0, 100}), 10.0f, pixels));
    // The diameter is 20 units, at 2 units to a pixel.
    EXPECT_EQ(pixels, 10);
    EXPECT_FALSE(camera.GetScreenSize(camera.PositionFromRelative({0, 0, -50}), 10.0f, pixels));

    EXPECT_TRUE(camera.IsBeyondNearPlane(camera.PositionFromRelative({0, 0, 10.5f})));
    // Depth along the view counts, not distance: this point is 300 units off but exactly on the
    // plane, which is not beyond it.
    EXPECT_FALSE(camera.IsBeyondNearPlane(camera.PositionFromRelative({300, 0, 10})));
}

TEST(GalaxyCameraTest, DrawsObjectsRelativeToItself)
{
    GalaxyCamera camera = MakeCamera();
    GalaxyPosition eye;
    eye.sectorIndexY = 3;
    eye.sectorPosition = {10, 20, 30};
    camera.SetBasis(MakeBasis(eye, Matrix33()));

    const Matrix33 objectRotation = Matrix33::MakeRotationZ(0.5f);
    const Matrix44 world = camera.GetRelativeWorldMatrix(MakeBasis(eye.Add({1, 2, 3}), objectRotation));
    EXPECT_THAT((Vector3{world[3][0], world[3][1], world[3][2]}), IsNearVector({1, 2, 3}, 1e-2f));
    EXPECT_EQ(world[0][0], objectRotation.right.x);
    EXPECT_EQ(camera.PositionFromRelative({0, 0, 0}), eye);
}

TEST(GalaxyCameraTest, KeepsItsBasisInSavesAndComputesItsMatricesFromIt)
{
    GalaxyCamera camera = MakeCamera();
    camera.SetBasis(MakeBasis(GalaxyPosition().Add({1, 2, 3}), Matrix33::MakeRotationZ(1.0f)));

    GalaxyCamera loaded = MakeCamera();
    // The receiving camera still has the default basis here, so an equal view afterwards means
    // that the matrix was computed anew from the loaded basis.
    CopyThrough(ArchiveType::Binary, camera, loaded);
    EXPECT_EQ(loaded.GetBasis(), camera.GetBasis());
    EXPECT_EQ(loaded.GetView(), camera.GetView());
    EXPECT_EQ(WriteToText(GalaxyCamera()).substr(0, 6), "Basis\n");
}

TEST(GalaxyFrustrumTest, ClassifiesSpheresAgainstThePyramidAndItsPlanes)
{
    const GalaxyCamera camera = MakeCamera(10.0f, 1000.0f);
    struct Case
    {
        Vector3 fromCamera;
        float radius;
        FrustumSide expected;
    };
    // Distances to the slanted faces are shorter than the offset along an axis: 20 above the top
    // face is 20 / sqrt(2) = 14.1 away, and 30 past the left face is 30 / sqrt(5) = 13.4, both
    // more than the radius of 10.
    const Case cases[] = {
        {{0, 0, 500}, 10, FrustumSide::Inside},
        {{0, 0, 995}, 10, FrustumSide::Intersecting}, // straddles the far plane
        {{0, 0, 1011}, 10, FrustumSide::Outside},
        {{0, 0, 5}, 10, FrustumSide::Intersecting},     // straddles the near plane
        {{0, 0, -5}, 10, FrustumSide::Outside},         // behind it
        {{0, 500, 500}, 10, FrustumSide::Intersecting}, // on the top face
        {{0, 520, 500}, 10, FrustumSide::Outside},
        {{1000, 0, 500}, 10, FrustumSide::Intersecting}, // on the right face, twice as wide
        {{-1030, 0, 500}, 10, FrustumSide::Outside},
    };
    for (const Case& test : cases)
        EXPECT_EQ(camera.GetFrustum().ClassifySphere(camera.PositionFromRelative(test.fromCamera), test.radius),
                  test.expected)
            << test.fromCamera.x << " " << test.fromCamera.y << " " << test.fromCamera.z;
}

TEST(GalaxyFrustrumTest, FollowsTheCameraAndBoundsItsPyramid)
{
    GalaxyCamera camera = MakeCamera(10.0f, 1000.0f);
    const GalaxyFrustrum& frustum = camera.GetFrustum();
    EXPECT_THAT(frustum.GetFarCorners()[0], IsNearVector({-2000, 1000, 1000}, 1e-2f));
    EXPECT_THAT(frustum.GetBoundingSphere().center, IsNearVector({0, 0, 500}));
    // The sphere is centred half way to the far plane and reaches its corners, with a radius of
    // about 2291.
    EXPECT_THAT(frustum.GetBoundingSphere().radius, FloatNear(Vector3(-2000, 1000, 500).GetLength(), 1e-2f));

    // Turned by half a circle, the camera at z = 700 looks back along -z: the origin lies 700
    // ahead, and z = 1400 lies 700 behind. Build is not called again, so the frustum has to follow
    // the basis by itself.
    camera.SetBasis(MakeBasis(GalaxyPosition().Add({0, 0, 700}), Matrix33::FromAxisAngle({0, 1, 0}, pi)));
    EXPECT_EQ(frustum.ClassifySphere({}, 10.0f), FrustumSide::Inside);
    EXPECT_EQ(frustum.ClassifySphere(GalaxyPosition().Add({0, 0, 1400}), 10.0f), FrustumSide::Outside);

    // A copy's frustum works without a Build of its own.
    GalaxyCamera copy = camera;
    EXPECT_EQ(copy.GetFrustum().ClassifySphere({}, 10.0f), FrustumSide::Inside);
}

TEST(GalaxyFrustrumTest, KeepsItsPyramidWhileTheViewportHasNoHeight)
{
    GalaxyCamera camera = MakeCamera();
    // A height of 0 leaves no aspect ratio to compute, so both calls below have to keep the
    // earlier projection and pyramid.
    camera.SetViewport({{0, 0, 200, 0}, 0.0f, 1.0f});
    const Matrix44 projection = camera.GetProjection();
    camera.UpdateProjection();
    camera.GetFrustum().Build();
    EXPECT_EQ(camera.GetProjection(), projection);
    EXPECT_EQ(camera.GetFrustum().ClassifySphere(camera.PositionFromRelative({0, 0, 500}), 10), FrustumSide::Inside);
}

} // namespace
} // namespace Velk
