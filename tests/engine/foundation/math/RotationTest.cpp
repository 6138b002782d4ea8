/*
 * Checks that matrices, quaternions and axis-angle vectors describe the same turns under one
 * convention. Vectors are rows multiplied from the left, and the rows of a matrix are its right,
 * up and forward axes, so each row shows where an axis ends up. Tests that need trigonometry
 * compare within a tolerance, while those with plain numbers ask for exact results. Degenerate
 * input gets its own cases: parallel axes, half turns, opposite quaternions and NaN.
 */
#include "engine/foundation/math/BasisDirection.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Quaternion.h"
#include "tests/support/MathMatchers.h"

#include <limits>

namespace Velk
{
namespace
{

constexpr Matrix33 identity;
// X turns to Y and Y to -X.
constexpr Matrix33 quarterTurnAboutZ{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
constexpr Matrix33 quarterTurnAboutX{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};

Quaternion TurnAboutZ(float angle)
{
    // Quaternions hold half the angle, with w last.
    return {0.0f, 0.0f, Sin(angle / 2), Cos(angle / 2)};
}

TEST(RotationTest, PositiveAnglesTurnEachAxisTowardsTheNext)
{
    EXPECT_THAT(Matrix33::MakeRotationZ(halfPi), IsNearMatrix(quarterTurnAboutZ));
    EXPECT_THAT(Matrix33::FromAxisAngle({0, 0, 5}, halfPi), IsNearMatrix(quarterTurnAboutZ));
    // A third of a turn about the diagonal passes X to Y, Y to Z and Z to X.
    EXPECT_THAT(Matrix33::FromAxisAngle({1, 1, 1}, twoPi / 3), IsNearMatrix({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}));
}

TEST(RotationTest, ProductsApplyTheLeftFactorFirst)
{
    // X goes to Y by the first turn and on to Z by the second. In the other order it would end at
    // Y.
    EXPECT_EQ(Vector3::UnitX() * (quarterTurnAboutZ * quarterTurnAboutX), Vector3::UnitZ());

    Matrix44 transform = Matrix44::FromRotationAndTranslation(identity, {10, 0, 0});
    transform.MultiplyInPlace(Matrix44::MakeRotationZ(halfPi));
    Vector3 point{1, 2, 3};
    point.TransformPoint(transform);
    // The point moves to {11, 2, 3} first and then turns, which takes x, y to -y, x.
    EXPECT_THAT(point, IsNearVector({-2, 11, 3}));
}

TEST(RotationTest, InvertsMoreThanRotations)
{
    const Matrix33 matrix{{2, 4, 6}, {0, 1, 4}, {5, 6, 0}};
    // The determinant is 2, so the inverse is exact in floats.
    EXPECT_EQ(matrix.GetInverse(), (Matrix33{{-12, 18, 5}, {10, -15, -4}, {-2.5f, 4, 1}}));
}

TEST(RotationTest, LooksAlongAnyDirectionEvenThatOfUp)
{
    // Neither vector is of unit length, and up leans forward; it is straightened against the
    // forward axis.
    EXPECT_THAT(Matrix33::FromForwardAndUp({0, 0, 2}, {0, 3, 3}), IsNearMatrix(identity));
    // Parallel vectors span no plane to take the right axis from, so a fixed fallback stands in.
    EXPECT_EQ(Matrix33::FromForwardAndUp({0, 1, 0}, {0, 1, 0}), (Matrix33{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}));
}

TEST(RotationTest, OrthonormalizeKeepsTheRightAxis)
{
    Matrix33 skewed{{0, 2, 0}, {-1, 0.5f, 0}, {7, 7, 7}};
    skewed.Orthonormalize();
    // Right is scaled to unit length, up loses its 0.5 along right, and forward is rebuilt from
    // the two, so the sevens vanish.
    EXPECT_EQ(skewed, quarterTurnAboutZ);
}

TEST(RotationTest, EveryFormOfARotationAgrees)
{
    // A narrow turn, then wide ones in which each component of the axis is the largest.
    const Vector3 rotationVectors[] = {{0.2f, -0.3f, 0.4f}, {2.5f, 1, -0.5f}, {1, -2.5f, 0.5f}, {-0.5f, 1, 2.5f}};
    for (const Vector3& axisAngle : rotationVectors)
    {
        SCOPED_TRACE(testing::PrintToString(axisAngle));
        // The vector's length serves as the angle. All are below pi (0.54 and 2.74), since a
        // longer turn would come back as the shorter one the other way.
        const Matrix33 matrix = Matrix33::FromAxisAngle(axisAngle, axisAngle.GetLength());
        const Quaternion quaternion = Quaternion::FromMatrix33(matrix);
        EXPECT_THAT(matrix.GetAxisAngle(), IsNearVector(axisAngle));
        EXPECT_THAT(quaternion.ToMatrix33(), IsNearMatrix(matrix));
        EXPECT_THAT(Matrix33::FromQuaternion(quaternion), IsNearMatrix(matrix));
    }
}

TEST(RotationTest, FindsTheAxisOfAHalfTurn)
{
    EXPECT_EQ(identity.GetAxisAngle(), Vector3{});

    struct Case
    {
        Matrix33 halfTurn;
        Vector3 axis;
    };
    // In a half turn the matrix equals its transpose, so it fixes the axis but not its sign. These
    // cases pin the sign that is chosen.
    const Case cases[] = {
        {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}, {0, 0, -1}},  {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {1, 1, 0}},
        {{{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}}, {-1, 1, 0}}, {{{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}}, {1, 0, -1}},
        {{{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {0, -1, 1}},
    };
    for (const Case& test : cases)
        EXPECT_THAT(test.halfTurn.GetAxisAngle(), IsNearVector(test.axis.GetNormalized() * pi));
}

TEST(RotationTest, SlerpTakesTheShorterArcAtAConstantRate)
{
    const auto expected = IsNearMatrix(Matrix33::MakeRotationZ(0.5f));
    EXPECT_THAT(Quaternion::Slerp({}, TurnAboutZ(2.0f), 0.25f).ToMatrix33(), expected);
    // A negated quaternion is the same rotation, so the sign must be turned before blending;
    // otherwise the path would go the long way round.
    EXPECT_THAT(Quaternion::Slerp({}, -TurnAboutZ(2.0f), 0.25f).ToMatrix33(), expected);
    // For narrow arcs Slerp gives exactly what NLerp does.
    EXPECT_EQ(Quaternion::Slerp({}, TurnAboutZ(0.6f), 0.25f), Quaternion::NLerp({}, TurnAboutZ(0.6f), 0.25f));
    EXPECT_EQ(Quaternion::Slerp({}, -Quaternion{}, 0.5f), Quaternion{});
    // NLerp does not turn the sign, so opposites cancel, and the zero sum is returned as zeros and
    // not as NaN.
    EXPECT_EQ(Quaternion::NLerp({}, -Quaternion{}, 0.5f), (Quaternion{0, 0, 0, 0}));
}

TEST(RotationTest, RotateTowardsStepsAndThenArrives)
{
    Matrix33 result = quarterTurnAboutX;
    EXPECT_TRUE(Matrix33::RotateTowards(identity, Matrix33::MakeRotationZ(0.001f), 0.1f, result));
    // Already close enough, so it reports arrival without writing the result; a caller must give
    // it a sensible value beforehand.
    EXPECT_EQ(result, quarterTurnAboutX);

    EXPECT_FALSE(Matrix33::RotateTowards(identity, quarterTurnAboutZ, 0.1f, result));
    // The angle limits the half angle of the turn: 0.1 moves by 0.2.
    EXPECT_THAT(result, IsNearMatrix(Matrix33::MakeRotationZ(0.2f)));

    // About 1.37 is left and 0.7 reaches 1.4, so the target itself is copied. The result may also
    // be the starting rotation.
    EXPECT_TRUE(Matrix33::RotateTowards(result, quarterTurnAboutZ, 0.7f, result));
    EXPECT_EQ(result, quarterTurnAboutZ);
}

TEST(RotationTest, FindsTheSideThatAVectorPointsAt)
{
    EXPECT_EQ(GetClosestDirection({0, 0, 1}, identity), BasisDirection::Front);
    EXPECT_EQ(GetClosestDirection({0, 0.6f, -0.8f}, identity), BasisDirection::Back);
    // The basis has its right axis along Y, so -Y is its left.
    EXPECT_EQ(GetClosestDirection({0, -1, 0}, quarterTurnAboutZ), BasisDirection::Left);
    // Right and down tie here, and down wins.
    EXPECT_EQ(GetClosestDirection({0.7f, -0.7f, 0}, identity), BasisDirection::Down);
    // NaN is closer to no side than to another.
    EXPECT_EQ(GetClosestDirection({std::numeric_limits<float>::quiet_NaN(), 0, 0}, identity), BasisDirection::Invalid);

    EXPECT_EQ(GetDistanceFromDirectionPlane({1, 2, 13}, BasisDirection::Right, 10.0f), 3.0f);
    EXPECT_EQ(GetDistanceFromDirectionPlane({1, 2, 13}, BasisDirection::Front, 10.0f), 9.0f);
    EXPECT_EQ(GetDistanceFromDirectionPlane({1, 2, 13}, BasisDirection::Invalid, 10.0f), 0.0f);
}

} // namespace
} // namespace Velk
