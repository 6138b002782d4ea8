/*
 * Checks the vector operations mostly by exact comparison, so a change of formula or of
 * intermediate precision that moves the last bit fails here. Expected values are small whole
 * numbers where the arithmetic allows it, and otherwise the very float. The cases also fix the
 * results for input without a direction or length, such as NaN or a segment whose ends coincide.
 */
#include "engine/foundation/math/Vector3.h"
#include "tests/support/MathMatchers.h"

#include <limits>

namespace Velk
{
namespace
{

constexpr Vector3 unitX = Vector3::UnitX();
constexpr Vector3 unitY = Vector3::UnitY();
constexpr Vector3 unitZ = Vector3::UnitZ();

TEST(Vector3Test, RoundsOnceWithinAnOperationAndAgainBetweenOperations)
{
    // In floats, 1e8 + 1 is 1e8, and 4097 * 4097 is 4096 * 4098.
    EXPECT_EQ(Vector3::DotProduct({1e8f, 1, -1e8f}, {1, 1, 1}), 1.0f);
    EXPECT_EQ(Vector3::CrossProduct({4097, 4096, 0}, {4098, 4097, 0}), unitZ);
    // Lerp adds the difference in a second operation: 1 - 1e8 rounds to -1e8, and adding 1e8
    // leaves 0 instead of 1.
    EXPECT_EQ(Vector3::Lerp({1e8f, 0, 0}, {1, 2, 0}, 1.0f), (Vector3{0, 2, 0}));

    // Rounding the two dot products before they are divided would give the next float up.
    EXPECT_EQ((Vector3{0.1f, 0.3f, 0}).ProjectOnto({0.3f, 0.7f, 0}).x, 0x1.fc781p-4f);
    EXPECT_EQ(ClosestPointOnSegment({0.1f, 0.3f, 0}, {}, {0.3f, 0.7f, 0}).x, 0x1.fc781p-4f);
}

TEST(Vector3Test, NormalizesToZeroWhatHasNoDirection)
{
    struct Case
    {
        Vector3 vector;
        Vector3 normalized;
    };
    // The limit lies between the lengths 0.01 and 0.02. A vector below it becomes zero, as one
    // holding NaN does, and that zero does not count as normalized.
    const Case cases[] = {
        {{3, 4, 0}, {0.600000024f, 0.800000012f, 0}},
        {{0.02f, 0, 0}, unitX},
        {{0.01f, 0, 0}, {}},
        {{std::numeric_limits<float>::quiet_NaN(), 1, 1}, {}},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(test.vector.GetNormalized(), test.normalized);
        EXPECT_EQ(test.normalized.IsNormalized(), test.normalized != Vector3{});
    }
}

TEST(Vector3Test, ClampLengthOnlyShortens)
{
    Vector3 vector{6, 0, 8};
    vector.ClampLength(20.0f);
    EXPECT_EQ(vector, (Vector3{6, 0, 8}));
    vector.ClampLength(5.0f);
    EXPECT_EQ(vector, (Vector3{3, 0, 4}));
    EXPECT_EQ(vector.GetLengthXY(), 3.0f);
}

TEST(Vector3Test, SplitsAlongAndAcrossADirectionOfAnyLength)
{
    const Vector3 vector{1, 2, 3};
    // The length 4 cancels out: the dot product 8 over the squared length 16 is 0.5, and 0.5 * 4
    // is 2.
    EXPECT_EQ(vector.ProjectOnto({0, 4, 0}), (Vector3{0, 2, 0}));
    EXPECT_EQ(vector.ProjectOntoPlane({0, 4, 0}), (Vector3{1, 0, 3}));
    EXPECT_EQ(vector.GetPerpendicular(), (Vector3{0, 3, -2}));
    // A cross product with unitX gives the result above, but it is zero for unitX itself, which
    // needs another axis.
    EXPECT_EQ(unitX.GetPerpendicular(), unitZ);
}

TEST(Vector3Test, AnglesAroundAnAxisKnowWhichWayTheyTurn)
{
    EXPECT_EQ(GetAngleAroundAxis(unitX, unitY, unitZ), halfPi);
    EXPECT_EQ(GetAngleAroundAxis(unitY, unitX, unitZ), twoPi - halfPi);
    EXPECT_EQ(GetAngleAroundAxis(unitX, unitX, unitZ), 0.0f);
    EXPECT_EQ(GetSignedAngleAroundAxis(unitX, unitY, unitZ), halfPi);
    EXPECT_EQ(GetSignedAngleAroundAxis(unitY, unitX, unitZ), -halfPi);
    // A half turn has no side of its own; the signed angle settles on -pi.
    EXPECT_EQ(GetSignedAngleAroundAxis(unitX, {-1, 0, 0}, unitZ), -pi);
}

TEST(Vector3Test, ClosestPointStaysOnTheSegment)
{
    const Vector3 start{2, 0, 0};
    const Vector3 end{10, 0, 0};
    EXPECT_EQ(ClosestPointOnSegment({4, 7, 0}, start, end), (Vector3{4, 0, 0}));
    EXPECT_EQ(ClosestPointOnSegment({-4, 7, 0}, start, end), start);
    EXPECT_EQ(ClosestPointOnSegment({40, 7, 0}, start, end), end);
    // A segment of no length would divide zero by zero.
    EXPECT_EQ(ClosestPointOnSegment({4, 7, 0}, start, start), start);
}

TEST(Vector3Test, SplineRunsBetweenItsInnerPoints)
{
    const auto pointAt = [](float t) { return CatmullRom({16, 0, 0}, {0, 16, 0}, {0, 0, 16}, {32, 0, 0}, t); };
    EXPECT_EQ(pointAt(0.0f), (Vector3{0, 16, 0}));
    // The outer points only bend the curve: x is 0.5 * (-16 * 0.25 + 16 * 0.25^3) = -1.875.
    EXPECT_EQ(pointAt(0.25f), (Vector3{-1.875f, 13.875f, 3.625f}));
    EXPECT_EQ(pointAt(1.0f), (Vector3{0, 0, 16}));
}

} // namespace
} // namespace Velk
