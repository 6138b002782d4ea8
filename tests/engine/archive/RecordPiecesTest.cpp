#include "engine/archive/BinaryFileArchive.h"
#include "engine/archive/FileArchiveSystem.h"
#include "engine/archive/RecordPieces.h"
#include "engine/foundation/records/Fields.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Velk
{
namespace
{

using RecordPiecesTest = EngineTest;

constexpr StringView letters = u"abcdefghijklmnopqrstuvwxyz";

/// A record whose bytes differ from its neighbours' in length and content, and whose writing takes no memory: its
/// index, a text as long as the index modulo 7, and a framed block, whose length the binary encoding writes before
/// it, of as many numbers as the index modulo 5.
void DescribeSample(Fields& fields, int index)
{
    fields("index", index);
    fields.GetArchive().WriteString("text", letters.substr(std::size_t(index % 26), std::size_t(index % 7)));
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

/// Holds the caller's first record of a run that is written in pieces until another thread has written one, so that
/// others write pieces however busy the machine is, and counts the others' records.
class OtherThreads
{
public:
    /// Before a run: whether it is written in pieces.
    void Expect(bool isInPieces)
    {
        awaits = isInPieces;
        records = 0;
    }

    /// Once a record is written.
    void OnRecord()
    {
        if (std::this_thread::get_id() != caller)
            ++records;
        else
            while (awaits && records == 0)
                std::this_thread::yield();
    }

    int GetRecords() const { return records; }

private:
    const std::thread::id caller = std::this_thread::get_id();
    bool awaits = false;
    std::atomic<int> records = 0;
};

/// The run between two fields of its own, as a saved galaxy holds its entities between its other state, written into
/// memory in pieces where the size of the last run is kept, or in one walk.
std::string WriteRun(ArchiveType type, int count, const DescribeRecordAt& describe, RecordRunSize* runSize)
{
    std::unique_ptr<FileArchive> archive =
        FileArchiveSystem::OpenMemoryWriteArchive(u"run", type, FloatForm::Plain, FileSeal::None, 0, {}, runSize);
    Fields fields = Fields::Writing(*archive);
    fields("entityCount", count);
    WriteRecordsInPieces(fields, count, describe);
    int after = -2;
    fields("after", after);
    std::string bytes;
    EXPECT_TRUE(FileArchiveSystem::CloseMemoryArchive(std::move(archive), bytes));
    return bytes;
}

TEST_F(RecordPiecesTest, TheRunIsWrittenAsOneWalkInItsOrderWouldWriteItEachRecordOnceWhereTheRoomsHoldIt)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "a run is written in pieces only where two threads can write at once";
    const std::size_t sampleBytes = WriteRun(ArchiveType::Binary, 5000, DescribeSample, nullptr).size();
    // From too few records for a second piece of at least 64 to many pieces of many records; from rooms that a piece
    // soon overflows to rooms that each hold the whole run: a piece that outgrew its room is described again by the
    // caller. A last run as many times the sample's as threads write at most gives each room the whole run.
    constexpr int leastPiecedCount = 128;
    constexpr std::size_t mostThreads = 4;
    const std::size_t roomyRun = sampleBytes * mostThreads;
    OtherThreads others;
    for (const ArchiveType type : bothArchiveTypes)
        for (const int count : {0, 1, leastPiecedCount - 1, leastPiecedCount, 5000})
            for (const std::size_t lastRunBytes : {sampleBytes / 20, roomyRun})
            {
                const bool isInPieces = type == ArchiveType::Binary && count >= leastPiecedCount;
                others.Expect(isInPieces);
                SCOPED_TRACE(testing::Message()
                             << "type " << int(type) << ", " << count << " records, the last run " << lastRunBytes);
                std::vector<std::atomic<int>> descriptions(static_cast<std::size_t>(count));
                RecordRunSize runSize{.lastBytes = lastRunBytes};
                const std::string pieces = WriteRun(
                    type, count,
                    [&](Fields& fields, int index) {
                        ++descriptions[std::size_t(index)];
                        DescribeSample(fields, index);
                        others.OnRecord();
                    },
                    &runSize);
                EXPECT_EQ(pieces, WriteRun(type, count, DescribeSample, nullptr));
                EXPECT_EQ(others.GetRecords() > 0, isInPieces);
                for (const std::atomic<int>& described : descriptions)
                {
                    ASSERT_GE(described, 1);
                    if (lastRunBytes == roomyRun)
                    {
                        ASSERT_EQ(described, 1);
                    }
                }
            }
}

TEST_F(RecordPiecesTest, TheOtherThreadsTakeNoMemoryWhereverTheLastRunLeftTheirRooms)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "a run is written in pieces only where two threads can write at once";
    constexpr int count = 5000;
    const std::thread::id caller = std::this_thread::get_id();
    // Each thread but the caller's counts from its first record on, to its last.
    std::atomic<std::int64_t> otherAllocations = 0;
    OtherThreads others;
    const auto describe = [&](Fields& fields, int index) {
        thread_local const AllocationCounter counter;
        thread_local std::int64_t counted = 0;
        DescribeSample(fields, index);
        if (std::this_thread::get_id() != caller)
            otherAllocations += counter.GetCount() - std::exchange(counted, counter.GetCount());
        others.OnRecord();
    };
    RecordRunSize runSize;
    // The first run is written in one walk, the next in pieces in rooms for a run like the first, and the last in
    // rooms made far too small by a run of a few records before it, which the pieces outgrow.
    for (const int records : {count, count, 200, count})
    {
        SCOPED_TRACE(testing::Message() << records << " records");
        const bool isInPieces = runSize.lastBytes > 0;
        others.Expect(isInPieces);
        const std::string bytes = WriteRun(ArchiveType::Binary, records, describe, &runSize);
        EXPECT_EQ(others.GetRecords() > 0, isInPieces);
        EXPECT_EQ(bytes, WriteRun(ArchiveType::Binary, records, DescribeSample, nullptr));
        EXPECT_EQ(runSize.lastBytes, bytes.size() - binaryHeaderSize - 2 * sizeof(int));
        EXPECT_EQ(otherAllocations, 0);
    }
}

TEST_F(RecordPiecesTest, ARecordThatFailsItsArchiveFailsTheWholeWhicheverPieceItLiesIn)
{
    constexpr int count = 5000;
    for (const int failing : {0, count / 2, count - 1})
    {
        SCOPED_TRACE(testing::Message() << "record " << failing << " fails");
        RecordRunSize runSize{.lastBytes = count * 64};
        std::unique_ptr<FileArchive> archive = FileArchiveSystem::OpenMemoryWriteArchive(
            u"run", ArchiveType::Binary, FloatForm::Plain, FileSeal::None, 0, {}, &runSize);
        Fields fields = Fields::Writing(*archive);
        WriteRecordsInPieces(fields, count, [&](Fields& recordFields, int index) {
            DescribeSample(recordFields, index);
            if (index == failing)
                recordFields.GetArchive().Fail("record %d cannot be written", index);
        });
        std::string bytes;
        const ArchiveResult result = FileArchiveSystem::CloseMemoryArchive(std::move(archive), bytes);
        EXPECT_FALSE(result);
        EXPECT_THAT(ToUtf8(result.failure),
                    testing::HasSubstr("record " + std::to_string(failing) + " cannot be written"));
    }
}

} // namespace
} // namespace Velk
