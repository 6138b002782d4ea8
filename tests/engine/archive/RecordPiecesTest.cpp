#include "engine/archive/RecordPieces.h"
#include "engine/foundation/text/DynamicString.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <atomic>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::HasSubstr;

using RecordPiecesTest = EngineTest;

/// A record whose bytes differ from its neighbours' in length and content: its index, a text as long as the index
/// modulo 7, and a framed block, whose length the binary encoding writes before it, of as many numbers.
void DescribeSample(Fields& fields, int index)
{
    fields("index", index);
    DynamicString text(std::u16string(std::size_t(index % 7), char16_t(u'a' + index % 26)));
    fields.String("text", text, 16);
    fields.Framed("numbers", [&] {
        for (int number = 0; number < index % 5; ++number)
        {
            float half = float(number) / 2.0f;
            fields("half", half);
        }
    });
    bool isEven = index % 2 == 0;
    fields("isEven", isEven);
}

/// The run between two fields of its own, as a saved galaxy holds its entities between its other state.
std::string WriteRun(ArchiveType type, int count, const DescribeRecordAt& describe, bool isInPieces)
{
    return WriteToBody(type, [&](Fields& fields) {
        fields("entityCount", count);
        if (isInPieces)
            WriteRecordsInPieces(fields, count, describe);
        else
            for (int index = 0; index < count; ++index)
                describe(fields, index);
        int after = -2;
        fields("after", after);
    });
}

TEST_F(RecordPiecesTest, TheRunIsWrittenAsOneWalkInItsOrderWritesItEachRecordOnce)
{
    // From too few records for a second piece to many pieces each of many records.
    for (const ArchiveType type : bothArchiveTypes)
        for (const int count : {0, 1, 127, 128, 5000})
        {
            SCOPED_TRACE(testing::Message() << "type " << int(type) << ", " << count << " records");
            std::vector<std::atomic<int>> descriptions(static_cast<std::size_t>(count));
            const std::string pieces = WriteRun(
                type, count,
                [&](Fields& fields, int index) {
                    ++descriptions[std::size_t(index)];
                    DescribeSample(fields, index);
                },
                true);
            EXPECT_EQ(pieces, WriteRun(type, count, DescribeSample, false));
            for (const std::atomic<int>& described : descriptions)
                ASSERT_EQ(described, 1);
        }
}

TEST_F(RecordPiecesTest, ARecordThatFailsItsArchiveFailsTheWholeWhicheverPieceItLiesIn)
{
    constexpr int count = 5000;
    TemporaryFolder folder;
    for (const int failing : {0, count / 2, count - 1})
    {
        const ArchiveResult result =
            SaveFields(ToFilePath(folder / "run.bin"), ArchiveType::Binary, [&](Fields& fields) {
                WriteRecordsInPieces(fields, count, [&](Fields& recordFields, int index) {
                    DescribeSample(recordFields, index);
                    if (index == failing)
                        recordFields.GetArchive().Fail("record %d cannot be written", index);
                });
            });
        EXPECT_FALSE(result);
        EXPECT_THAT(ToUtf8(result.failure), HasSubstr("record " + std::to_string(failing) + " cannot be written"));
    }
}

} // namespace
} // namespace Velk
