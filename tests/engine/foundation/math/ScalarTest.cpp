/*
 * Checks the scalar helpers at values where plain arithmetic overflows, divides by zero or is
 * undefined: floats beyond int, NaN, infinities, ties and empty ranges.
 */
#include "engine/foundation/math/Scalar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Velk
{
namespace
{

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

TEST(ScalarTest, ConversionsToIntAreDefinedForEveryValue)
{
    struct Case
    {
        float value;
        int truncated;
        int floor;
        int ceiling;
    };
    // 2147483520 is the largest float below 2^31 and converts as it is, while 2^31 itself is one
    // more than maxInt and is held at it. NaN becomes 0.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {-2.5f, -2, -3, -2},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},
        {2147483648.0f, maxInt, maxInt, maxInt},
        {-2147483648.0f, minInt, minInt, minInt},
        {infinity, maxInt, maxInt, maxInt},
        {-infinity, minInt, minInt, minInt},
        {notANumber, 0, 0, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.value);
        EXPECT_EQ(ToInt(test.value), test.truncated);
        EXPECT_EQ(FloorToInt(test.value), test.floor);
        EXPECT_EQ(CeilToInt(test.value), test.ceiling);
    }
}

TEST(ScalarTest, ComparisonsBreakTiesAndPassNanAsPeersDo)
{
    EXPECT_EQ(Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_TRUE(std::isnan(Clamp(notANumber, 0.0f, 1.0f)));
    EXPECT_EQ(Min(1.0f, notANumber), 1.0f);
    EXPECT_EQ(Max(notANumber, 1.0f), 1.0f);
    // On a tie Min gives its first argument and Max its second. The two zeros compare equal, so
    // Sign is used to tell them apart.
    EXPECT_EQ(Sign(Min(0.0f, -0.0f)), 1.0f);
    EXPECT_EQ(Sign(Max(0.0f, -0.0f)), -1.0f);
    EXPECT_FALSE(IsNearlyEqual(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(IsNearlyEqual(0.5f, 1e-10f, 0.5f)); // As a float, the difference would be the tolerance.
}

TEST(ScalarTest, IntegerFunctionsHoldAtTheEndsOfTheRange)
{
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_EQ(AbsInt(-7), 7);
    EXPECT_EQ(AbsInt(minInt), minInt);
    EXPECT_EQ(WrapInt(8, 3, 7), 3);
    EXPECT_EQ(WrapInt(-9, 3, 7), 6);
    // Both bounds belong to the range, here two values, so the odd maxInt lands on -1. Its
    // distance from the lower bound is 2^31, already beyond int.
    EXPECT_EQ(WrapInt(maxInt, -1, 0), -1);
    EXPECT_EQ(WrapInt(42, minInt, maxInt), 42);
    EXPECT_EQ(WrapInt(5, 0, -1), 0);
}

TEST(ScalarTest, MapRangeFollowsTheLineAndClampsInEitherOrder)
{
    // The arguments pair an output with its input: 2 gives 1 and 10 gives 5, so 20 gives 1 + 18 /
    // 8 * 4 = 10.
    EXPECT_EQ(MapRange(1.0f, 2.0f, 5.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_EQ(MapRangeClamped(1.0f, 2.0f, 5.0f, 10.0f, 6.0f), 3.0f);
    EXPECT_EQ(MapRangeClamped(0.0f, 0.0f, 10.0f, 100.0f, 150.0f), 10.0f);
    EXPECT_EQ(MapRangeClamped(10.0f, 0.0f, 0.0f, 100.0f, 150.0f), 0.0f);
    EXPECT_EQ(MapRangeClamped(10.0f, 0.0f, 0.0f, 100.0f, -50.0f), 10.0f);
}

TEST(ScalarTest, ChordsShrinkToNothingAtTheRim)
{
    EXPECT_FLOAT_EQ(GetChordLength(5.0f, 3.0f), 8.0f);
    EXPECT_FLOAT_EQ(GetChordLength(5.0f, -3.0f), 8.0f);
    // Past the rim 25 - 36 is negative, and its square root would be NaN.
    EXPECT_EQ(GetChordLength(5.0f, 6.0f), 0.0f);
    EXPECT_EQ(GetChordLength(0.0f, 0.0f), 0.0f);
}

} // namespace
} // namespace Velk
