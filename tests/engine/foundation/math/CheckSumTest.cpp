/*
 * Pins exact 32-bit sums, so that a changed weight, sign rule or width shows at once. Floats add
 * their bit patterns, and sums wrap modulo 2^32. Compound values are compared with multiples of
 * the pattern of 1.0f, which lays their weights bare.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Matrix33.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

constexpr std::uint32_t bitsOfOne = 0x3f800000;

TEST(CheckSumTest, OnlyFloatsBelowZeroCountTwice)
{
    EXPECT_EQ(CalculateCheckSumOfFloat(1.0f), bitsOfOne);
    // 0xbf800000 doubled wraps to 0x7f000000. Neither -0 nor a NaN with its sign bit set is below
    // zero, so those count once.
    EXPECT_EQ(CalculateCheckSumOfFloat(-1.0f), 0x7f000000u);
    EXPECT_EQ(CalculateCheckSumOfFloat(-0.0f), 0x80000000u);
    EXPECT_EQ(CalculateCheckSumOfFloat(std::bit_cast<float>(0xffc00000u)), 0xffc00000u);
}

TEST(CheckSumTest, VectorsWeighTheirAxesAndMatricesDoNot)
{
    EXPECT_EQ(CalculateCheckSumOfVector3({1.0f, 0.0f, 0.0f}), bitsOfOne);
    EXPECT_EQ(CalculateCheckSumOfVector3({0.0f, 1.0f, 0.0f}), 2 * bitsOfOne);
    EXPECT_EQ(CalculateCheckSumOfVector3({0.0f, 0.0f, 1.0f}), 3 * bitsOfOne);
    EXPECT_EQ(CalculateCheckSumOfMatrix33(Matrix33()), 3 * bitsOfOne);
}

TEST(CheckSumTest, PlainValuesFollowTheRulesOfTheirTypes)
{
    EXPECT_EQ(CalculateCheckSumOfValues(5, -1, true, false, 1.0f), bitsOfOne + 5);
    // A double adds the upper half of its bits, where the excess over 1 does not reach.
    EXPECT_EQ(CalculateCheckSumOfValues(1.0000001), 0x3ff00000u);
    EXPECT_EQ(CalculateCheckSumOfValues(-1.0), 0x7fe00000u);
}

TEST(CheckSumTest, ABasisWeighsItsRotationAndNotItsPosition)
{
    GalaxyBasis basis;
    basis.position.sectorIndexX = 7;
    basis.position.sectorIndexY = -2;
    basis.position.sectorIndexZ = 1;
    basis.position.sectorPosition = {0.0f, 1.0f, 1.0f};
    EXPECT_EQ(CalculateCheckSumOfGalaxyPosition(basis.position), 6 + 2 * bitsOfOne);
    // The position gives 2 and the weighted identity 1 + 2 + 3 = 6.
    EXPECT_EQ(CalculateCheckSumOfGalaxyBasis(basis), 6 + 8 * bitsOfOne);
}

TEST(CheckSumTest, TextAddsItsUnitsUnsigned)
{
    EXPECT_EQ(CalculateCheckSumOfString(u"abc"), 294u);
    // Sign extension would make 0xff21 negative.
    EXPECT_EQ(CalculateCheckSumOfString(u"\uff21\uff21"), 0x1fe42u);
}

} // namespace
} // namespace Velk
