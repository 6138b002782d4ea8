/*
 * Checks the binary encoding byte by byte: once by writing a filled record and comparing the
 * bytes, then by reading hand-made bytes that are too long, too short or untruthful about their
 * length. The reading tests look at the values left behind, the check sum and the logged errors
 * together, since a damaged file still delivers what could be read. Expected bytes follow the
 * order in which EveryKind describes its fields.
 */
#include "tests/engine/archive/EveryKind.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;

using BinaryFileArchiveTest = EngineTest;

TEST_F(BinaryFileArchiveTest, WritesRawLittleEndianValues)
{
    const std::string zero = "\0\0\0\0"s;
    const std::string half = "\0\0\0\x3F"s;
    const std::string one = "\0\0\x80\x3F"s;
    const std::string two = "\0\0\0\x40"s;
    const std::string minusOne = "\0\0\x80\xBF"s;

    // The s suffix keeps the zero bytes, at which a plain literal would end when turned into a
    // string. The 3-bit field takes a whole 32-bit word here.
    std::string expected = "\x05\0\0\0"s;
    expected += one + zero + zero + one;
    expected += "\x0A\0\0\0\x14\0\0\0\x6E\0\0\0\x46\0\0\0"s;
    expected += "\x03\0\0\0\x04\0\0\0"s;
    expected += "\xFF\xFF\xFF\xFF\x02\0\0\0"s;
    expected += zero + half + minusOne + two;
    // The first three rows of the 4x4 matrix keep their identity default; the next line is the row
    // that MakeFilled sets.
    expected += one + zero + zero + zero + zero + one + zero + zero + zero + zero + one + zero;
    expected += two + half + minusOne + one;
    expected += one + zero + zero + half + two + minusOne + zero + zero + one;
    expected += one + minusOne + half;
    // The length counts UTF-16 units, not bytes: 3, followed by 6 bytes.
    expected += "\x03\0\0\0\x61\0\x20\0\xE9\0"s;
    expected += "\x01"s;
    expected += "\0\0\0\0\0\0\x04\xC0"s;
    expected += one;
    expected += "\xFF\xFF\xFF\xFF\x09\0\0\0\xF9\xFF\xFF\xFF"s;
    EXPECT_EQ(WriteToBinary(EveryKind::MakeFilled()), expected);
}

TEST_F(BinaryFileArchiveTest, AnOverlongStringIsCutAndTheReaderStaysInStep)
{
    FixedString<3> text;
    bool flag = false;
    // FixedString<3> holds two units and its terminator. All four units must still be consumed, or
    // the flag would be read from 'y'. The byte 2 reads as true and adds 1 to the check sum, and
    // the cut units add nothing.
    const ArchiveResult result = ReadFromBinary("\x04\0\0\0w\0x\0y\0z\0\x02"s, [&](Fields& fields) {
        fields("Text", text);
        fields("Flag", flag);
    });

    EXPECT_TRUE(result);
    EXPECT_EQ(text, u"wx");
    EXPECT_TRUE(flag);
    EXPECT_EQ(result.checkSum, 'w' + 'x' + 1u);
}

TEST_F(BinaryFileArchiveTest, AShortReadKeepsWhatItGotAndFailsTheLoad)
{
    int number = 0x11223344;
    bool flag = true;
    // The two bytes replace the low half of 0x11223344, giving 0x1122BBAA. The flag gets no byte
    // and stays true, which adds the 1 in the check sum.
    const ArchiveResult result = ReadFromBinary("\xAA\xBB", [&](Fields& fields) {
        fields("Number", number);
        fields("Flag", flag);
    });

    EXPECT_EQ(result.failure, u"the file ends early");
    EXPECT_EQ(number, 0x1122BBAA);
    EXPECT_EQ(result.checkSum, 0x1122BBABu);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("'. desired read bytes = 4, actual read bytes = 2.\n"),
                                          EndsWith("'. desired read bytes = 1, actual read bytes = 0.\n")));
}

TEST_F(BinaryFileArchiveTest, AStringLengthIsNotBelievedBeyondTheFile)
{
    FixedString<8> text = u"old";
    const auto describe = [&](Fields& fields) { fields("Text", text); };

    EXPECT_FALSE(ReadFromBinary("\x02", describe));
    EXPECT_EQ(text, u"old");
    // The length claims 4294967295 units, which is 8589934590 bytes and needs 64 bits to count. Of
    // the three bytes present, the first two make 'x' and the odd one is dropped.
    EXPECT_FALSE(ReadFromBinary("\xFF\xFF\xFF\xFFx\0y"s, describe));
    EXPECT_EQ(text, u"x");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("= 4, actual read bytes = 1.\n"),
                                          EndsWith("= 8589934590, actual read bytes = 3.\n")));
}

} // namespace
} // namespace Velk
