/*
 * Checks how math and coordinate values are written to archives and read back. Random streams get
 * the closest look: their whole state must survive a save, or later draws would change. LoadStream
 * builds states by hand, which reaches table entries and out-of-range numbers that a seed would
 * hardly produce. The other tests fix field names, their order and what a missing field leaves
 * behind.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Sphere.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <bit>
#include <cstdint>
#include <string>

namespace Velk
{
namespace
{

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using MathRecordsTest = EngineTest;

/// Loads a stream in which every table entry but the last gives the draw (index + 1) / 64.
RandomStream LoadStream(int lastOutput, int lastEntry)
{
    std::string text = "Seed 1\nIY " + std::to_string(lastOutput) + "\n";
    for (int index = 0; index < 31; ++index)
        text += "IV" + std::to_string(index) + " " + std::to_string((index + 1) << 25) + "\n";
    RandomStream stream;
    // The last entry is left to the caller, as the tests use it for the top of the range and for
    // numbers out of range.
    ReadFromText(text + "IV31 " + std::to_string(lastEntry) + "\n", stream);
    return stream;
}

TEST_F(MathRecordsTest, RandomStreamWritesItsWholeState)
{
    const std::string text = WriteToText(RandomStream(5));
    // Right after seeding, the generator's state, the last output and the first table entry are
    // the same number.
    EXPECT_THAT(text, StartsWith("Seed 1775310458\nIY 1775310458\nIV0 1775310458\nIV1 "));
    EXPECT_THAT(text, EndsWith("\nIV31 851438674\n"));
}

TEST_F(MathRecordsTest, RandomStreamContinuesAfterASaveAndLoad)
{
    for (const ArchiveType type : bothArchiveTypes)
    {
        RandomStream saved(5);
        // One draw moves the state away from a fresh seed, so a load that merely reseeded would
        // fail. The draws below are the second and third of seed 5.
        saved.GetFloat();
        RandomStream loaded = CopyThrough(type, saved);
        EXPECT_EQ(loaded, saved);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.GetFloat()), 0x3F2E2F50u);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.GetFloat()), 0x3F6AC5A4u);
    }
}

TEST_F(MathRecordsTest, RandomStreamRoundsBeforeItPicksAnEntry)
{
    constexpr int startOfEntry17 = 17 << 26;
    // The table has 32 entries, and the last output picks one per 2^26. Just below entry 17 floats
    // are 128 apart: 65 less rounds down into entry 16, which gives 17 / 64, while 63 less rounds
    // up into entry 17.
    EXPECT_EQ(LoadStream(startOfEntry17 - 65, 0).GetFloat(), 17.0f / 64);
    EXPECT_EQ(LoadStream(startOfEntry17 - 63, 0).GetFloat(), 18.0f / 64);
    // As a float this output rounds to 2^31, which would be entry 32, so the pick is held at 31.
    // Its value 3 * 2^29 over 2^31 is 0.75.
    EXPECT_EQ(LoadStream(maxInt - 1, 3 << 29).GetFloat(), 0.75f);
}

TEST_F(MathRecordsTest, RandomStreamStaysInRangeWhateverItLoads)
{
    // Loaded numbers are taken modulo maxInt: both minInt and -1 become maxInt - 1.
    EXPECT_EQ(LoadStream(minInt, -1), LoadStream(maxInt - 1, maxInt - 1));
    // Even the largest entry draws less than 1.
    EXPECT_EQ(LoadStream(minInt, -1).GetFloat(), 0.99999988f);
}

TEST_F(MathRecordsTest, SphereIsAPositionAndARadius)
{
    Sphere sphere;
    ReadFromText("Position [ 1 2 3 ]\nRadius 4\n", sphere);
    EXPECT_EQ(sphere.center, (Vector3{1, 2, 3}));
    EXPECT_EQ(sphere.radius, 4.0f);
}

TEST_F(MathRecordsTest, BasisNestsItsPositionBeforeItsRotation)
{
    GalaxyBasis basis;
    // Sectors are 100000 wide and positions within them are not negative, so -1 becomes sector -1
    // at 99999.
    basis.position = GalaxyPosition().Add({100001, 200002, -1});
    basis.rotation = Matrix33::MakeRotationZ(1.0f);
    EXPECT_THAT(WriteToText(basis), StartsWith("Pos\n"
                                               "\tSectorIndexX 1\n"
                                               "\tSectorIndexY 2\n"
                                               "\tSectorIndexZ -1\n"
                                               "\tSectorPosition [ 1.000000 2.000000 99999.000000 ]\n"
                                               "Rot"));
    EXPECT_EQ(CopyThrough(ArchiveType::Binary, basis), basis);
}

TEST_F(MathRecordsTest, SpacesAreNumbersAndAMissingOneIsInvalid)
{
    EXPECT_THAT(WriteToText(GalaxyOrientation()), StartsWith("space 1\norientation"));

    GalaxyPositionOffset offset;
    ReadFromText("Space 7\nOffset [ 0 0 0 ]\n", offset);
    // Spaces are stored as plain numbers, and 7 comes back as it was written.
    EXPECT_EQ(offset.space, CoordinateSpace(7));

    ReadFromText("Offset [ 1 2 3 ]\n", offset);
    // The missing space replaces the 7 from the load above instead of keeping it, and the offset
    // after it is still read.
    EXPECT_EQ(offset, GalaxyPositionOffset(CoordinateSpace::Invalid, {1, 2, 3}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Space")));
}

} // namespace
} // namespace Velk
