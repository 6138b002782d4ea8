/*
 * Checks the bit-packed stream by writing values, comparing the exact bytes and reading them back,
 * either through a second stream made from the message or after Rewind on the same one. Values
 * follow each other without padding, so a reader that consumes one bit too many or too few spoils
 * everything after it. Reading past the end yields zeros and leaves a failure that the caller can
 * query.
 */
#include "engine/archive/BitStreamArchive.h"
#include "tests/engine/archive/EveryKind.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

using BitStreamArchiveTest = EngineTest;
using Bytes = std::vector<std::uint8_t>;

Bytes GetBytes(const BitStreamArchive& stream)
{
    return Bytes(stream.GetMessage().begin(), stream.GetMessage().end());
}

TEST_F(BitStreamArchiveTest, EveryKindSurvivesInExactlyItsBits)
{
    const EveryKind record = EveryKind::MakeFilled();
    BitStreamArchive sent;
    record.Write(sent);
    sent.WriteInt64({}, -0x123456789ABCDEF);

    BitStreamArchive received(sent.GetMessage());
    EveryKind copy;
    std::int64_t wide = 0;
    copy.Read(received);
    received.ReadInt64({}, wide);

    EXPECT_EQ(copy, record);
    EXPECT_EQ(wide, -0x123456789ABCDEF);
    EXPECT_FALSE(received.HasFailed());
    EXPECT_EQ(GetBytes(sent).size(), 53u * 4 + 1); // 53 words, three bits and a bool.
    // 53 words and 4 bits make 1700 bits, and 213 bytes hold 1704, so 4 padding bits remain.
    EXPECT_EQ(received.GetRemainingInput(), 4);
}

TEST_F(BitStreamArchiveTest, PacksFromTheLowestBitAndZeroesTheRestOnReuse)
{
    BitStreamArchive stream;
    stream.WriteBool({}, true);
    stream.WriteInt({}, -2);
    // The bool takes bit 0 and -2, or 0xFFFFFFFE, starts at bit 1. The first byte becomes 0xFD and
    // the top bit of the number spills into a fifth byte.
    EXPECT_THAT(GetBytes(stream), ElementsAre(0xFD, 0xFF, 0xFF, 0xFF, 0x01));

    stream.Rewind();
    // Only the low three bits of 0xF5 are kept, 101. The next bit goes above them and gives 1101,
    // or 0x0D, with nothing left of the earlier 0xFD.
    stream.WriteBits({}, 0xF5, 3);
    stream.WriteBits({}, 1, 1);
    EXPECT_THAT(GetBytes(stream), ElementsAre(0x0D));

    stream.Rewind();
    // Characters travel as their low byte, so U+0169 arrives as 0x69. The length is a single byte
    // too.
    stream.WriteString({}, u"H\u0169");
    stream.WriteDouble({}, -2.5);
    EXPECT_THAT(GetBytes(stream), ElementsAre(2, 0x48, 0x69, 0, 0, 0, 0, 0, 0, 0x04, 0xC0));
}

TEST_F(BitStreamArchiveTest, LongStringsAreCutAndTheReaderStaysInStep)
{
    BitStreamArchive stream;
    // A length byte counts to 255 at most, so the writer cuts this string. The next one is cut by
    // the reader, whose FixedString<4> holds three characters and must still consume all six.
    stream.WriteString({}, std::u16string(300, u'a'));
    stream.WriteString({}, u"abcdef");
    stream.WriteInt({}, 42);
    stream.Rewind();

    FixedString<400> roomy;
    FixedString<4> narrow;
    int number = 0;
    stream.ReadString({}, roomy);
    stream.ReadString({}, narrow);
    stream.ReadInt({}, number);
    EXPECT_EQ(roomy.GetLength(), 255);
    EXPECT_EQ(narrow, u"abc");
    EXPECT_EQ(number, 42);
}

TEST_F(BitStreamArchiveTest, GivesZerosPastItsEndAndSaysSo)
{
    BitStreamArchive stream(Bytes{0xFF});
    std::uint32_t value = 0;
    stream.ReadBits({}, value, 3);
    EXPECT_FALSE(stream.HasInputEnded());

    // Five bits are left of the 32 asked for. They fill the low end, giving 0x1F, and the missing
    // 27 are zero.
    stream.ReadBits({}, value, 32);
    EXPECT_EQ(value, 0x1Fu);
    stream.ReadUnsignedInt({}, value);
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(stream.HasInputEnded());
    EXPECT_TRUE(stream.HasFailed());

    stream.Rewind();
    EXPECT_FALSE(stream.HasFailed());
}

} // namespace
} // namespace Velk
