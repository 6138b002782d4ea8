/*
 * Fixes the draws that seeds produce, and the number and order of draws that each tested operation
 * takes. Both matter because operations share one stream: a draw more or less shifts everything
 * that follows. Most checks start from seed 5, whose first draws are known, so the expected
 * results can be worked out by hand.
 */
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/RandomStream.h"
#include "tests/support/MathMatchers.h"

#include <bit>
#include <cstdint>

namespace Velk
{
namespace
{

TEST(RandomStreamTest, SeedsGiveTheirKnownSequences)
{
    RandomStream stream(5);
    for (const std::uint32_t bits : {0x3E31025B, 0x3F2E2F50, 0x3F6AC5A4})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(stream.GetFloat()), bits);

    stream.SetSeed(5);
    // Each digit is a draw times 10, cut down: 0.17, 0.68 and 0.92 give 1, 6 and 9. Setting the
    // seed again restarts the sequence.
    for (const int digit : {1, 6, 9, 9, 7, 6, 3, 5, 6, 1})
        EXPECT_EQ(stream.GetInt(0, 9), digit);

    stream.SetSeed(1);
    EXPECT_EQ(stream.GetFloat(), 0.415999353f);
}

TEST(RandomStreamTest, SeedsAreTakenModuloTheGenerator)
{
    EXPECT_EQ(RandomStream(5 - maxInt), RandomStream(5));
    // minInt is -1 modulo maxInt, which is maxInt - 1.
    EXPECT_EQ(RandomStream(minInt), RandomStream(maxInt - 1));
}

// A multiple of the modulus would hold the generator at 0 for good, and every draw of the game with it: a galaxy of
// planets in rows. Such a seed starts where -1 does, and its stream moves.
TEST(RandomStreamTest, ASeedThatWouldHoldTheGeneratorAtNoneStartsAStreamThatMoves)
{
    for (const int stuck : {0, maxInt, -maxInt})
        EXPECT_EQ(RandomStream(stuck), RandomStream(-1)) << stuck;
    RandomStream stream(0);
    EXPECT_NE(stream.GetState(), 0);
    const float first = stream.GetFloat();
    EXPECT_NE(first, 0.0f);
    EXPECT_NE(stream.GetFloat(), first);
}

TEST(RandomStreamTest, OperationsUseTheirDrawsInAFixedOrder)
{
    // The draws are 0.172860548, 0.680409431 and 0.917078257.
    EXPECT_FLOAT_EQ(RandomStream(5).GetFloatInRange(10.0f, 20.0f), 11.72860548f);
    // The first draw is the angle and the second the radius: cos(2 pi * 0.1729) * sqrt(-2 ln
    // 0.6804) = 0.466 * 0.878 = 0.409.
    EXPECT_NEAR(RandomStream(5).GetNormal(), 0.408881f, roundingTolerance);
    // The draws, spread over -1 to 1, fill z, then y, then x before normalizing; swapping them
    // would change every direction.
    EXPECT_THAT(RandomStream(5).GetUnitVector(), IsNearVector({0.744875f, 0.322200f, -0.584250f}));
    // The draws give two angles, -0.654 and 0.361, so x is sin(-0.654) = -0.609. The next
    // operation uses the first angle alone and returns a unit vector.
    EXPECT_THAT(RandomStream(5).GetDirectionInCone({0, 0, 1}, 1.0f), IsNearVector({-0.608586f, 0.280133f, 0.742394f}));
    EXPECT_THAT(RandomStream(5).RotateAboutAxisRandomly({2, 0, 0}, {0, 0, 1}, 1.0f),
                IsNearVector({0.793487f, -0.608586f, 0}));

    RandomStream stream(5);
    EXPECT_EQ(GetRandomSign(stream), -1);
    EXPECT_EQ(GetRandomSign(stream), 1);
}

TEST(RandomStreamTest, OperationsTakeAFixedNumberOfDraws)
{
    const auto expectDraws = [](int drawCount, auto operation) {
        RandomStream used(5);
        operation(used);
        RandomStream expected(5);
        for (int draw = 0; draw < drawCount; ++draw)
            expected.GetFloat();
        // Streams are equal when their whole state is, so one draw too many or too few shows up.
        EXPECT_EQ(used, expected);
    };
    expectDraws(1, [](RandomStream& stream) { stream.GetInt(3, 3); });
    expectDraws(1, [](RandomStream& stream) { stream.GetFloatInRange(3.0f, 3.0f); });
    // A chance of 0 is settled without a draw, but a certain one still takes its draw.
    expectDraws(0, [](RandomStream& stream) { EXPECT_FALSE(RollChance(0.0f, stream)); });
    expectDraws(1, [](RandomStream& stream) { EXPECT_TRUE(RollChance(1.0f, stream)); });
    expectDraws(2, [](RandomStream& stream) { stream.GetNormal(); });
    expectDraws(2, [](RandomStream& stream) { stream.GetDirectionInCone({0, 0, 1}, 0.0f); });
    expectDraws(3, [](RandomStream& stream) { stream.GetUnitVector(); });
}

TEST(RandomStreamTest, GetIntCopesWithEmptyAndHugeRanges)
{
    EXPECT_EQ(RandomStream(5).GetInt(3, 3), 3);
    // An empty range gives its upper end.
    EXPECT_EQ(RandomStream(5).GetInt(0, -1), -1);
    // The first draw is 0xB1025B / 2^26.
    EXPECT_EQ(RandomStream(5).GetInt(minInt, maxInt), minInt + 0xB1025B * 64);
}

} // namespace
} // namespace Velk
