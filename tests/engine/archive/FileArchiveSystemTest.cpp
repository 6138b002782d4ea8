/*
 * Covers file archives from opening to closing, in text and binary: header detection, framed
 * blocks, check sums, archives held in memory, error reports, safe replacement of an old file, and
 * sealing with a digest. Most tests write with one description and read with the same or a smaller
 * one, then compare the values or the raw bytes. Files have relative names and land in the current
 * folder, and one test counts the entries there. Tests that provoke errors also compare the log
 * through TakeErrors.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FileDigest.h"
#include "engine/foundation/text/Utf.h"
#include "tests/engine/archive/EveryKind.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

using FileArchiveSystemTest = EngineTest;

TEST_F(FileArchiveSystemTest, EveryKindSurvivesBothEncodings)
{
    const EveryKind record = EveryKind::MakeFilled();
    for (ArchiveType type : bothArchiveTypes)
    {
        EXPECT_EQ(CopyThrough(type, record), record);
        EXPECT_EQ(CopyThrough(type, record, FloatForm::Exact), record);
    }
}

TEST_F(FileArchiveSystemTest, TextLeavesStringsAndColoursOutOfTheCheckSum)
{
    constexpr std::uint32_t half = 0x3F000000;
    constexpr std::uint32_t one = 0x3F800000;
    constexpr std::uint32_t two = 0x40000000;
    constexpr std::uint32_t minusOne = 0xBF800000;
    constexpr std::uint32_t upperHalfOfDouble = 0xC0040000;
    // These add up to 225. The flag counts as 1 and the mask 4294967295 as -1, which is the same
    // number modulo 2^32.
    constexpr std::uint32_t integers = 5 + (10 + 20 + 110 + 70) + (3 + 4) + (-1 + 2) + 1 - 1 + 9 - 7;
    // Each float adds its bit pattern, and sums wrap at 32 bits. The eight ones are three in the
    // rows that the 4x4 matrix keeps from its default, one in its last row, two in the 3x3 matrix,
    // the vector's x and the scale. The negative values enter twice, and the lower half of -2.5 is
    // zero.
    constexpr std::uint32_t inText = integers + 4 * half + 8 * one + 3 * two + 2 * (4 * minusOne + upperHalfOfDouble);
    // Binary adds the two ones of the colour {1, 0, 0, 1} and the character codes 97 + 32 + 233.
    constexpr std::uint32_t inBinary = inText + 2 * one + ('a' + ' ' + 0xE9);

    for (ArchiveType type : bothArchiveTypes)
    {
        EveryKind record;
        // Saving reports no check sum; the sum appears when the file is loaded.
        EXPECT_EQ(SaveRecord(u"kinds", type, "Root", EveryKind::MakeFilled()).checkSum, 0u);
        EXPECT_EQ(LoadRecord(u"kinds", "Root", record).checkSum, type == ArchiveType::Text ? inText : inBinary);
    }
}

/// Values around a framed block that holds a value and a framed block of its own.
struct FramedBlocks
{
    // The two flags let a writer and a reader disagree about the content of the block. "After"
    // follows the block, so it comes out right only if the reader resumes exactly at the block's
    // end.
    void Describe(Fields& fields, bool readsInner, bool readsDeeper)
    {
        fields("Before", before);
        fields.Framed("Block", [&] {
            if (readsInner)
                fields("Inner", inner);
            if (readsDeeper)
                fields.Framed("Deeper", [&] { fields("Deepest", deepest); });
        });
        fields("After", after);
    }

    int before = 0;
    int inner = 0;
    int deepest = 0;
    int after = 0;
};

TEST_F(FileArchiveSystemTest, AReaderPassesOverWhatItLeavesOfAFramedBlock)
{
    struct Case
    {
        bool readsInner;
        bool readsDeeper;
        int inner;
        int deepest;
    };
    // Each case lists what is read and the values expected from it. In the second, "Deeper" is
    // skipped and deepest keeps its 0; in the third, the whole block is skipped.
    const Case cases[] = {{true, true, 2, 3}, {true, false, 2, 0}, {false, false, 0, 0}};
    FramedBlocks written{.before = 1, .inner = 2, .deepest = 3, .after = 4};
    for (ArchiveType type : bothArchiveTypes)
        for (const Case& test : cases)
        {
            FramedBlocks read;
            CopyThrough(
                type, [&](Fields& fields) { written.Describe(fields, true, true); },
                [&](Fields& fields) { read.Describe(fields, test.readsInner, test.readsDeeper); });
            EXPECT_EQ(read.before, 1);
            EXPECT_EQ(read.inner, test.inner);
            EXPECT_EQ(read.deepest, test.deepest);
            EXPECT_EQ(read.after, 4) << "inner " << test.readsInner << ", deeper " << test.readsDeeper;
        }
}

TEST_F(FileArchiveSystemTest, AnEmptyFramedBlockIsNotRead)
{
    for (ArchiveType type : bothArchiveTypes)
    {
        FramedBlocks written{.before = 1, .after = 4};
        // The values 7 and 8 differ from zero, so the test can tell fields that were left alone
        // from fields that were read as zero.
        FramedBlocks read{.inner = 7, .deepest = 8};
        CopyThrough(
            type, [&](Fields& fields) { written.Describe(fields, false, false); },
            [&](Fields& fields) { read.Describe(fields, true, true); });
        EXPECT_EQ(read.inner, 7);
        EXPECT_EQ(read.deepest, 8);
        EXPECT_EQ(read.after, 4);
    }
}

TEST_F(FileArchiveSystemTest, ABinaryFramedBlockIsItsLengthAndItsValues)
{
    using namespace std::string_literals;
    FramedBlocks written{.before = 1, .inner = 2, .after = 4};
    // The length of 4 covers the value inside the block, not the length word itself.
    EXPECT_EQ(WriteToBinary([&](Fields& fields) { written.Describe(fields, true, false); }),
              "\x01\0\0\0\x04\0\0\0\x02\0\0\0\x04\0\0\0"s);

    int inner = 0;
    int beyond = 0;
    // The block claims 4 bytes and the reader asks for 8. The value within the block is still
    // delivered, while the load fails and the log gives the excess.
    const ArchiveResult result = ReadFromBinary("\x04\0\0\0\x02\0\0\0\x05\0\0\0"s, [&](Fields& fields) {
        fields.Framed("Block", [&] {
            fields("Inner", inner);
            fields("Beyond", beyond);
        });
    });
    EXPECT_EQ(result.failure, u"the block 'Block' is read beyond its end");
    EXPECT_EQ(inner, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("the block 'Block' of 4 bytes was read 4 bytes beyond its end.\n")));
}

TEST_F(FileArchiveSystemTest, WritesAndDetectsTheHeaders)
{
    const auto nothing = [](Fields&) {};
    EXPECT_TRUE(SaveFields(u"text", ArchiveType::Text, nothing));
    EXPECT_TRUE(SaveFields(u"binary", ArchiveType::Binary, nothing));
    EXPECT_EQ(ReadWholeFile("text"), "\xEF\xBB\xBFTXT\n");
    EXPECT_EQ(ReadWholeFile("binary"), "BIN\n");

    // Binary needs "BIN" as the first three bytes, and that test comes first, so "BIN TXT" is
    // binary. Text needs "TXT" in capitals somewhere in the first line, which is why a leading
    // line break spoils it. The B after the byte order mark is written \x42 because a plain B
    // would be taken as another digit of the escape before it.
    const std::pair<std::string_view, ArchiveType> cases[] = {
        {"BINARY", ArchiveType::Binary},
        {"BIN TXT\n", ArchiveType::Binary},
        {"BIX TXT\n", ArchiveType::Text},
        {"// A TXT file\r\n", ArchiveType::Text},
        {"txt\n", ArchiveType::Invalid},
        {"\nTXT\n", ArchiveType::Invalid},
        {"\xEF\xBB\xBF\x42IN\n", ArchiveType::Invalid},
    };
    for (const auto& [bytes, type] : cases)
    {
        WriteWholeFile("file", bytes);
        // Detection is asked twice, by path and by the bytes themselves, and both must agree.
        EXPECT_EQ(FileArchiveSystem::DetectArchiveType(u"file"), type) << bytes;
        EXPECT_EQ(FileArchiveSystem::DetectArchiveType(bytes), type) << bytes << " in memory";
    }
}

TEST_F(FileArchiveSystemTest, AnArchiveInMemoryGoesOnFromTheFileOfOneThatWasClosed)
{
    const EveryKind first = EveryKind::MakeFilled();
    EveryKind second = EveryKind::MakeFilled();
    second.text = u"second";
    for (ArchiveType type : bothArchiveTypes)
    {
        SCOPED_TRACE(int(type));
        std::unique_ptr<FileArchive> whole = FileArchiveSystem::OpenMemoryWriteArchive(u"whole", type);
        whole->WriteArchivable("First", first);
        whole->WriteArchivable("Second", second);
        std::string expected;
        ASSERT_TRUE(FileArchiveSystem::CloseMemoryArchive(std::move(whole), expected));

        std::unique_ptr<FileArchive> begun = FileArchiveSystem::OpenMemoryWriteArchive(u"begun", type);
        begun->WriteArchivable("First", first);
        std::string begunBytes;
        ASSERT_TRUE(FileArchiveSystem::CloseMemoryArchive(std::move(begun), begunBytes));
        const char* const begunStorage = begunBytes.data();
        // Room for the rest is taken at once: the bytes that were written stay where they are.
        std::unique_ptr<FileArchive> continued = FileArchiveSystem::ContinueMemoryWriteArchive(
            u"continued", type, std::move(begunBytes), FloatForm::Plain, 2 * expected.size());
        // The continued archive writes no second header, or its bytes would differ from those of
        // the archive written in one go.
        continued->WriteArchivable("Second", second);
        std::string bytes;
        ASSERT_TRUE(FileArchiveSystem::CloseMemoryArchive(std::move(continued), bytes));
        EXPECT_TRUE(bytes == expected);
        // Equal addresses show that the text was neither copied nor moved to a larger buffer on
        // its way through the archive.
        EXPECT_EQ(bytes.data(), begunStorage);
    }
}

TEST_F(FileArchiveSystemTest, TheRestOfAnOverlongHeaderIsTheFirstLine)
{
    std::string header = "TXT";
    // The header fills 255 characters without a line break. Reading stops there, and the remaining
    // "X 5" becomes the first line of fields, so the load succeeds although the error is logged.
    header.resize(255, '.');
    WriteWholeFile("file", header + "X 5\n");

    int value = 0;
    EXPECT_TRUE(LoadFields(u"file", [&](Fields& fields) { fields("X", value); }));
    EXPECT_EQ(value, 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Missing \\n in file")));
}

TEST_F(FileArchiveSystemTest, SaysWhyThereIsNoArchive)
{
    const std::string undetected = "Could not detect if Archive File is Binary or Text: ";
    const auto load = [](StringView path) {
        // The callback must not run when no archive could be opened, so it reports a test failure
        // if it is called.
        const ArchiveResult result = LoadFields(path, [](Fields&) { ADD_FAILURE() << "There is nothing to read."; });
        EXPECT_FALSE(result.wasOpened);
        return result.failure;
    };

    EXPECT_EQ(load(u"missing"), u"No such file or directory");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Open File: 'missing'\n", undetected + "missing"));

    std::filesystem::create_directory("folder");
    EXPECT_EQ(load(u"folder"), u"Is a directory");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Open File: 'folder'\n", undetected + "folder"));

    WriteWholeFile("empty", "");
    // An empty file opens, so the failure comes from the reads. The same short read is expected
    // four times, which means a change in how often detection tries to read shows up here.
    const std::string shortRead = "Failed to Read File 'empty'. desired read bytes = 1, actual read bytes = 0.\n";
    EXPECT_EQ(load(u"empty"), u"the file is neither a text nor a binary archive");
    EXPECT_THAT(TakeErrors(), ElementsAre(shortRead, shortRead, shortRead, shortRead, undetected + "empty"));

    EXPECT_EQ(FileArchiveSystem::OpenWriteArchive(u"missing/file", ArchiveType::Text), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Open File: 'missing/file'\n"));
}

TEST_F(FileArchiveSystemTest, OnlyAWriterThatClosesWellReplacesTheOldFile)
{
    WriteWholeFile("file", "old");
    const auto openAndWrite = [] {
        std::unique_ptr<FileArchive> archive = FileArchiveSystem::OpenWriteArchive(u"file", ArchiveType::Binary);
        archive->WriteBool("Flag", true);
        return archive;
    };

    // The returned archive is destroyed at the end of this statement without CloseArchive, which
    // must leave the old file as it was.
    openAndWrite();
    EXPECT_EQ(ReadWholeFile("file"), "old");

    std::unique_ptr<FileArchive> failed = openAndWrite();
    // A failure set by the caller is enough to keep the old file, even though every write
    // succeeded.
    failed->Fail("the record is %s", "unfit");
    EXPECT_EQ(FileArchiveSystem::CloseArchive(std::move(failed)).failure, u"the record is unfit");
    EXPECT_EQ(ReadWholeFile("file"), "old");

    EXPECT_TRUE(FileArchiveSystem::CloseArchive(openAndWrite()));
    EXPECT_EQ(ReadWholeFile("file"), "BIN\n\x01");
    // The folder holds nothing but "file", so neither the abandoned archive nor the failed one
    // left a partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(FileArchiveSystemTest, AFullDiskFailsTheSave)
{
    for (ArchiveType type : bothArchiveTypes)
    {
        // Linux lets /dev/full be opened but fails every write to it for lack of space. The error
        // therefore arises after a successful open and must still reach the result of the save.
        EXPECT_EQ(SaveRecord(FilePath::Native("/dev/full"), type, EveryKind()).failure, u"No space left on device");
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to Write File '/dev/full'")));
    }
}

TEST_F(FileArchiveSystemTest, ReadsFromAPipe)
{
    // A pipe cannot be rewound, so the header and the fields have to come out of one pass over the
    // input.
    ASSERT_EQ(mkfifo("pipe", S_IRWXU), 0);
    // Opening a pipe for writing blocks until a reader opens it, so the writer needs its own
    // thread. The jthread joins when the test ends.
    const std::jthread writer([] { WriteWholeFile("pipe", "TXT\nCount 2\nItem 4\nItem 5\n"); });

    DynamicVector<int> items;
    EXPECT_TRUE(LoadFields(u"pipe", [&](Fields& fields) { fields.List("Count", "Item", items); }));
    EXPECT_THAT(items, ElementsAre(4, 5));
}

TEST_F(FileArchiveSystemTest, ValuesCostNoAllocationAndCrossBlocksWhole)
{
    // A filled record takes 215 bytes in binary, so 2000 of them make 430000. As 215 is odd,
    // records start at ever different offsets and values of several bytes fall across block
    // boundaries.
    constexpr int recordsInSeveralBlocks = 2000;
    const EveryKind filled = EveryKind::MakeFilled();
    const auto describe = [&](Fields& fields) {
        // Counting starts inside the description, when the archive is already open, so the
        // allocations for opening and closing it stay out.
        const AllocationCounter allocations;
        for (int i = 0; i < recordsInSeveralBlocks; ++i)
        {
            // A reader starts from defaults, so the comparison below holds only if the values
            // really came from the archive.
            EveryKind record = fields.IsReading() ? EveryKind() : filled;
            fields("Record", record);
            ASSERT_EQ(record, filled);
        }
        EXPECT_EQ(allocations.GetCount(), 0);
    };

    for (ArchiveType type : bothArchiveTypes)
        CopyThrough(type, describe, describe);
}

/// Writes the record sealed, to the file or through memory, and returns the file's bytes.
std::string WriteSealed(ArchiveType type, bool throughMemory, const EveryKind& record)
{
    const FilePath path(u"sealed");
    std::unique_ptr<FileArchive> archive =
        throughMemory ? FileArchiveSystem::OpenMemoryWriteArchive(u"sealed", type, FloatForm::Exact, FileSeal::Digest)
                      : FileArchiveSystem::OpenWriteArchive(path, type, FloatForm::Exact, FileSeal::Digest);
    archive->WriteArchivable("Root", record);
    if (!throughMemory)
    {
        EXPECT_TRUE(FileArchiveSystem::CloseArchive(std::move(archive)));
        return ReadWholeFile("sealed");
    }
    std::string bytes;
    EXPECT_TRUE(FileArchiveSystem::CloseMemoryArchive(std::move(archive), bytes));
    // The memory route stores its bytes under the same name, so ReadSealed can open the result of
    // either route.
    WriteWholeFile("sealed", bytes);
    return bytes;
}

/// Reads "sealed": the reason it is refused, or empty when it is read whole and equals the record.
std::string ReadSealed(const EveryKind& expected)
{
    DynamicString failure;
    std::unique_ptr<FileArchive> archive =
        FileArchiveSystem::OpenSealedReadArchive(FilePath(u"sealed"), FloatForm::Exact, failure);
    // A missing archive without a reason still gives a text here, since an empty answer means
    // success.
    if (!archive)
        return failure.IsEmpty() ? "no archive" : ToUtf8(failure);
    EveryKind record;
    archive->ReadArchivable("Root", record);
    const ArchiveResult result = FileArchiveSystem::CloseArchive(std::move(archive));
    // The prefix "read " marks a file that was opened but did not end cleanly, as opposed to one
    // refused at opening. Unread input counts as such a failure.
    if (!result || result.hasUnreadInput)
        return "read " + ToUtf8(result.failure) + ToUtf8(result.firstUnread);
    return record == expected ? "" : "a different record";
}

TEST_F(FileArchiveSystemTest, ASealedFileEndsWithTheDigestOfItsBytesAndAnyChangedByteRefusesIt)
{
    const EveryKind record = EveryKind::MakeFilled();
    for (ArchiveType type : bothArchiveTypes)
    {
        for (bool throughMemory : {false, true})
        {
            SCOPED_TRACE(std::to_string(int(type)) + (throughMemory ? " through memory" : " to the file"));
            const std::string bytes = WriteSealed(type, throughMemory, record);
            // Stops the test if there is no room for a trailer, as the unsigned subtraction on the
            // next line would wrap around.
            ASSERT_GT(bytes.size(), std::size_t(FileDigest::trailerSize));
            const std::string body = bytes.substr(0, bytes.size() - FileDigest::trailerSize);
            FileDigest digest;
            // The digest covers everything before the trailer, the header included.
            digest.Add(body);
            EXPECT_EQ(bytes.substr(body.size()), digest.MakeTrailer());
            EXPECT_THAT(bytes.substr(body.size()), MatchesRegex("FileDigest:[0-9a-f]{16}\n"));
            EXPECT_EQ(ReadSealed(record), "");
            // What the archive reads is the file as it was written.
            std::string read;
            DynamicString failure;
            // The archive is dropped at once. What matters is the copy of the input, which must
            // equal the body without the trailer.
            EXPECT_TRUE(
                FileArchiveSystem::OpenSealedReadArchive(FilePath(u"sealed"), FloatForm::Exact, failure, &read));
            EXPECT_TRUE(read == body);

            // The first byte, one in the middle, the last before the trailer, and a digit of the digest itself.
            for (const std::size_t at : {std::size_t(0), body.size() / 2, body.size() - 1, bytes.size() - 2})
            {
                std::string damaged = bytes;
                // The byte becomes '0', or '1' if it was '0' already, so it differs from the
                // original in every case. At bytes.size() - 2 this hits the last hex digit, just
                // before the line break, and the trailer keeps its form.
                damaged[at] = damaged[at] == '0' ? '1' : '0';
                WriteWholeFile("sealed", damaged);
                EXPECT_THAT(ReadSealed(record), HasSubstr("its digest does not match")) << "changed at " << at;
            }

            // Without its trailer the file reads as one of before the seal; with a part of it, input is left over.
            WriteWholeFile("sealed", body);
            EXPECT_EQ(ReadSealed(record), "");
            // Only the final line break is missing, yet the rest no longer counts as a trailer.
            // The file opens without a digest check, and the remnant is reported as unread input.
            WriteWholeFile("sealed", bytes.substr(0, bytes.size() - 1));
            EXPECT_THAT(ReadSealed(record), StartsWith("read ")) << "cut within the trailer";
        }
    }
}

} // namespace
} // namespace Velk
