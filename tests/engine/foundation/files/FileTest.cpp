/*
 * Checks files on disk, in memory and behind pipes by writing known bytes and comparing what comes
 * back. A file opened for writing takes effect on disk only when Close succeeds, so tests look at
 * the folder before, after or without it. Reading is tried around the block size, where a line, a
 * character or a peek may be split between two blocks. The failure tests provoke real errors of
 * the operating system and check the reason, the single report and that nothing is left behind.
 */
#include "engine/foundation/files/File.h"
#include "tests/support/EngineTest.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <thread>

namespace Velk
{
namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class FileTest : public EngineTest
{
protected:
    static File OpenForWriting(std::string_view path)
    {
        return File::Open(FilePath::Native(path), FileMode::Write, FileType::Binary);
    }

    // Only the result of Close is used: a write that failed earlier makes Close fail too.
    static bool Save(std::string_view path, std::string_view bytes)
    {
        File file = OpenForWriting(path);
        file.Write(bytes);
        return file.Close();
    }

    static std::vector<std::string> ReadLines(std::string_view contents, int maxLength)
    {
        WriteWholeFile("lines", contents);
        File file = File::Open(u"lines", FileMode::Read, FileType::Text);
        std::vector<std::string> lines;
        // An empty view means the end of the file; an empty line still has its line end and so
        // does not stop the loop.
        for (std::string_view line; !(line = file.ReadLine(maxLength)).empty();)
            lines.emplace_back(line);
        return lines;
    }

    static std::vector<std::string> ListWorkingFolder()
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator("."))
            names.push_back(entry.path().filename());
        return names;
    }

    /// Several blocks of bytes, in which a shift by a block shows.
    static std::string MakeLargeContents()
    {
        // The numbers run on without separators, so no two blocks hold the same bytes, and the
        // last one usually ends past the third block.
        std::string bytes;
        for (int number = 0; std::ssize(bytes) < 3 * File::blockSize; ++number)
            bytes += std::to_string(number);
        return bytes;
    }
};

TEST_F(FileTest, PiecesOfAnySizeSurviveBlockBoundaries)
{
    const std::string contents = MakeLargeContents();
    // Sizes 1 and 7 cut blocks into many pieces, the block size meets each boundary exactly, and
    // one more byte drifts across them.
    for (const int pieceSize : {1, 7, File::blockSize, File::blockSize + 1})
    {
        File output = OpenForWriting("large");
        for (int start = 0; start < std::ssize(contents); start += pieceSize)
            output.Write(std::string_view(contents).substr(start, pieceSize));
        ASSERT_TRUE(output.Close());

        File input = File::Open(u"large", FileMode::Read, FileType::Binary);
        std::string read;
        std::string piece(pieceSize, 0);
        // Read gives fewer bytes for the last piece and 0 at the end, so only the count it returns
        // is appended.
        while (const int count = input.Read(piece.data(), pieceSize))
        {
            read.append(piece, 0, count);
            ASSERT_EQ(input.GetRemainingBytes(), std::ssize(contents) - std::ssize(read));
        }
        EXPECT_TRUE(read == contents) << pieceSize;
    }
}

TEST_F(FileTest, AFileInMemoryHoldsWhatAFileOnDiskWouldAndMakesNone)
{
    const std::string contents = MakeLargeContents();
    for (const FileType type : {FileType::Text, FileType::Binary})
    {
        File onDisk = File::Open(u"large", FileMode::Write, type);
        File inMemory = File::OpenInMemory(u"large in memory", type);
        for (File* file : {&onDisk, &inMemory})
        {
            file->Write(contents);
            ASSERT_TRUE(file->Close());
        }
        // The file on disk is read only after Close, when it has its final contents. Comparing
        // inside EXPECT_TRUE keeps a failure from printing blocks of bytes.
        EXPECT_TRUE(inMemory.TakeBytes() == ReadWholeFile("large"));
        EXPECT_TRUE(inMemory.TakeBytes().empty()) << "handed over once";
    }
    EXPECT_FALSE(fs::exists("large in memory"));
}

TEST_F(FileTest, AFileInMemoryGrowsFromAnyRoomAndIsSealedAsAFileOnDisk)
{
    const std::string contents = MakeLargeContents();
    File onDisk = OpenForWriting("sealed");
    // The digest has to start before the first byte and its trailer has to be written before
    // Close, in the same order for both kinds of file.
    onDisk.StartDigest();
    onDisk.Write(contents);
    onDisk.WriteDigestTrailer();
    ASSERT_TRUE(onDisk.Close());
    const std::string sealed = ReadWholeFile("sealed");

    for (const int pieceSize : {1, 7, File::blockSize + 1})
    {
        // Neither amount of room holds the contents, so the file must grow while it is written and
        // keep both its bytes and its digest.
        for (const std::size_t room : {std::size_t(0), contents.size() / 3})
        {
            File inMemory = File::OpenInMemory(u"in memory", FileType::Binary, room);
            inMemory.StartDigest();
            // Every other piece is put in place, as a text archive prints its lines.
            for (int start = 0, piece = 0; start < std::ssize(contents); start += pieceSize, ++piece)
            {
                const std::string_view bytes = std::string_view(contents).substr(start, pieceSize);
                if (piece % 2 == 0)
                {
                    inMemory.Write(bytes);
                    continue;
                }
                char* const place = inMemory.GetRoom(int(bytes.size()));
                ASSERT_NE(place, nullptr) << "a file in memory always makes room";
                // Commit takes the end of what was put in place, which is how the file learns the
                // number of bytes; copy returns just that pointer.
                inMemory.Commit(std::ranges::copy(bytes, place).out);
            }
            inMemory.WriteDigestTrailer();
            ASSERT_TRUE(inMemory.Close());
            EXPECT_TRUE(inMemory.TakeBytes() == sealed) << pieceSize << " bytes at a time into " << room;
        }
    }
}

TEST_F(FileTest, AFileInMemoryIsWrittenIntoTheRoomOfAnEarlierOneThatHoldsIt)
{
    const std::string contents = MakeLargeContents();
    for (const std::size_t earlierSize : {contents.size() / 2, 2 * contents.size()})
    {
        std::string room(earlierSize, 'e');
        // Moving a long string hands over its buffer, so the same address at the end proves that
        // the room was reused and not copied.
        const char* const roomBytes = room.data();
        File inMemory = File::OpenInMemory(u"in memory", FileType::Binary, contents.size(), std::move(room));
        inMemory.Write(contents);
        ASSERT_TRUE(inMemory.Close());
        const std::string bytes = inMemory.TakeBytes();
        EXPECT_TRUE(bytes == contents) << "nothing of the earlier file stays, from " << earlierSize;
        EXPECT_EQ(bytes.data() == roomBytes, earlierSize > contents.size())
            << "the room is kept when it holds the file";
    }
}

TEST_F(FileTest, PeekingAndSkippingCrossBlocksAndStopAtTheEnd)
{
    const std::string contents = MakeLargeContents();
    WriteWholeFile("large", contents);
    File file = File::Open(u"large", FileMode::Read, FileType::Binary);

    // Three bytes before the end of the second block, a peek of ten must join bytes from two
    // blocks.
    constexpr int nearBoundary = 2 * File::blockSize - 3;
    EXPECT_EQ(file.Skip(nearBoundary), nearBoundary);
    EXPECT_EQ(file.Peek(10), contents.substr(nearBoundary, 10));
    // Asked for more than is left, Skip returns the number of bytes it really passed.
    EXPECT_EQ(file.Skip(std::ssize(contents)), std::ssize(contents) - nearBoundary);
    EXPECT_EQ(file.Peek(10), "");
}

TEST_F(FileTest, APipeKnowsHowMuchItHolds)
{
    const std::string contents = MakeLargeContents();
    ASSERT_EQ(mkfifo("pipe", S_IRWXU), 0);
    // Opening one end of a pipe waits for the other, so the writing needs a thread of its own. The
    // jthread joins when the test ends.
    const std::jthread writer([&] { EXPECT_TRUE(Save("pipe", contents)); });

    File file = File::Open(u"pipe", FileMode::Read, FileType::Binary);
    // The system gives no size for a pipe, so the number can only come from having read it to its
    // end.
    ASSERT_EQ(file.GetRemainingBytes(), std::ssize(contents));
    std::string read(contents.size(), 0);
    file.Read(read.data(), int(read.size()));
    EXPECT_TRUE(read == contents);
    // Saving wrote into the pipe, and did not put an ordinary file in its place.
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

TEST_F(FileTest, TextIsWrittenAsMarkedUtf8AndReadBack)
{
    File output = File::Open(u"text", FileMode::Write, FileType::Text);
    output.Printf("%s %d\n", u"é😀", 7);
    ASSERT_TRUE(output.Close());
    EXPECT_EQ(ReadWholeFile("text"), "\xEF\xBB\xBFé😀 7\n");

    File input = File::Open(u"text", FileMode::Read, FileType::Text);
    FixedString<16> line;
    EXPECT_TRUE(input.GetString(line));
    // At the end of the file the line keeps its last contents, which are compared next; the mark
    // at the start of the file is not part of them.
    EXPECT_FALSE(input.GetString(line));
    EXPECT_EQ(line, u"é😀 7\n");
}

TEST_F(FileTest, TheLineLimitCountsUnitsAndOneForEitherLineEnd)
{
    // Units are those of UTF-16, so the euro sign counts one and the emoji two: the last line is 2
    // + 1 + 1 = 4 and just fits. Either line end counts one and is read as a newline, but a
    // carriage return alone is an ordinary character.
    EXPECT_THAT(ReadLines("a\r\n\r\n\na\rb\nabc\r\n€€€\r\n😀a\n", 4),
                ElementsAre("a\n", "\n", "\n", "a\rb\n", "abc\n", "€€€\n", "😀a\n"));
}

TEST_F(FileTest, APieceWithoutALineEndDrawsAWarning)
{
    // The limit of 4 is full after abcd, so its line end comes as a piece of its own. After abc
    // one unit is left, too few for the emoji, which is never split. The pieces abcd, abc and end
    // lack a line end and draw the three warnings.
    EXPECT_THAT(ReadLines("abcd\r\nabc😀\nend", 4), ElementsAre("abcd", "\n", "abc", "😀\n", "end"));
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("Missing \\n in lines\n"))));
}

TEST_F(FileTest, LinesAreWholeWhereverABlockEnds)
{
    // A line takes 1 + 3 + 2 = 6 bytes, so six shifts put the end of a block at every place within
    // it. The lines fill about two blocks, so a boundary falls among them.
    for (int shift = 0; shift < 6; ++shift)
    {
        std::string contents = std::string(shift, 'x') + "\n";
        constexpr int lineCount = File::blockSize / 3;
        for (int line = 0; line < lineCount; ++line)
            contents += "a€\r\n";
        EXPECT_EQ(std::ranges::count(ReadLines(contents, 1023), "a€\n"), lineCount);
    }
}

TEST_F(FileTest, AFailedOpenIsReportedOnceAndSaysWhy)
{
    fs::create_directory("folder");
    fs::create_symlink("loop", "loop");
    WriteWholeFile("protected", "old");
    // The folder would still allow the file to be replaced, so the open itself has to respect the
    // missing write permission.
    fs::permissions("protected", fs::perms::owner_read);

    const std::tuple<std::string, FileMode, StringView> cases[] = {
        {"missing", FileMode::Read, u"No such file or directory"},
        {"folder", FileMode::Read, u"Is a directory"},
        {"folder", FileMode::Write, u"Is a directory"},
        {"", FileMode::Write, u"No such file or directory"},
        {"missing/", FileMode::Write, u"No such file or directory"},
        {"missing/file", FileMode::Write, u"No such file or directory"},
        {"protected", FileMode::Write, u"Permission denied"},
        {"loop", FileMode::Write, u"Too many levels of symbolic links"},
        {std::string(300, 'n'), FileMode::Write, u"File name too long"}};
    for (const auto& [path, mode, reason] : cases)
    {
        File file = File::Open(FilePath::Native(path), mode, FileType::Text);
        EXPECT_FALSE(file) << path;
        // Closing a file that never opened fails too, but adds no second report to the one from
        // opening.
        EXPECT_FALSE(file.Close()) << path;
        EXPECT_EQ(file.GetFailure(), reason) << path;
        EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Open File: '" + path + "'\n"));
    }
    EXPECT_THAT(ListWorkingFolder(), UnorderedElementsAre("folder", "loop", "protected"));
}

TEST_F(FileTest, TheLongestNameCanBeWrittenFarDown)
{
    // Common file systems allow no name over 255 bytes, so a draft beside this file cannot be
    // named by adding to its name. The whole path has 767 characters.
    const std::string name(255, 'n');
    const std::string path = name + "/" + name + "/" + name;
    WriteWholeFile(path, "old");
    EXPECT_TRUE(Save(path, "new"));
    EXPECT_EQ(ReadWholeFile(path), "new");
}

TEST_F(FileTest, NothingChangesWithoutClose)
{
    WriteWholeFile("old", "old");
    // Each file is a temporary that dies at the end of the statement without Close, so its bytes
    // must be dropped along with any draft.
    for (const char* path : {"old", "new"})
        OpenForWriting(path).Write(MakeLargeContents());

    EXPECT_EQ(ReadWholeFile("old"), "old");
    EXPECT_THAT(ListWorkingFolder(), ElementsAre("old"));
}

TEST_F(FileTest, PermissionsAndLinksSurvive)
{
    // A usual umask takes group write from a new file, so these permissions survive only if they
    // are carried over from the old one.
    constexpr fs::perms permissions = fs::perms::owner_all | fs::perms::group_write;
    WriteWholeFile("data/real", "old");
    fs::permissions("data/real", permissions);
    // A link's target is relative to the link's own folder: far leads to data/near, and that to
    // data/real. The target of dangling does not exist yet, and saving must create it there rather
    // than replace the link.
    fs::create_symlink("real", "data/near");
    fs::create_symlink("data/near", "far");
    fs::create_symlink("data/absent", "dangling");

    EXPECT_TRUE(Save("far", "new"));
    EXPECT_TRUE(Save("dangling", "made"));

    EXPECT_EQ(ReadWholeFile("data/real"), "new");
    EXPECT_EQ(fs::status("data/real").permissions(), permissions);
    EXPECT_EQ(ReadWholeFile("data/absent"), "made");
    EXPECT_TRUE(fs::is_symlink("far") && fs::is_symlink("data/near") && fs::is_symlink("dangling"));
}

TEST_F(FileTest, AFileThatIsNamedByItsDescriptorIsWrittenInPlace)
{
    const Os::FileHandle redirected(open("output", O_WRONLY | O_CREAT, S_IRWXU));
    EXPECT_TRUE(Save("/dev/fd/" + std::to_string(redirected.GetDescriptor()), "bytes"));
    // The descriptor stays with the file it opened; had a new file taken that one's place, the
    // size here would be 0.
    EXPECT_EQ(redirected.GetSize(), 5);
}

TEST_F(FileTest, AFileSizeLimitLeavesTheOldFile)
{
    WriteWholeFile("old", "old");
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, so the usual one can be set again without privileges.
    const rlimit tight = {1000, usual.rlim_max};

    setrlimit(RLIMIT_FSIZE, &tight);
    const bool wasSaved = Save("old", MakeLargeContents());
    // The limit holds for the whole process, so it is lifted before anything else writes. Going
    // past it also raises a signal that by default ends the process, so the error shows only if
    // that signal is kept off.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wasSaved);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Write File 'old': File too large.\n"));
    EXPECT_EQ(ReadWholeFile("old"), "old");
    EXPECT_THAT(ListWorkingFolder(), ElementsAre("old"));
}

TEST_F(FileTest, AClosedPipeFailsTheWriteAndNotTheProcess)
{
    ASSERT_EQ(mkfifo("pipe", S_IRWXU), 0);
    // Opening without blocking lets the reading end come first, and with it there the writer opens
    // without waiting. Closing it afterwards leaves a pipe that no one reads.
    Os::FileHandle reader(open("pipe", O_RDONLY | O_NONBLOCK));
    File file = OpenForWriting("pipe");
    reader.Close();

    file.Write("bytes");
    EXPECT_FALSE(file.Close());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken pipe")));
}

TEST_F(FileTest, AFailedRenameLeavesNoDraft)
{
    File file = OpenForWriting("taken");
    // The folder appears only after the open has succeeded, so the failure comes in Close, when
    // the draft should take the name.
    fs::create_directory("taken");

    EXPECT_FALSE(file.Close());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Is a directory")));
    EXPECT_THAT(ListWorkingFolder(), ElementsAre("taken"));
}

TEST_F(FileTest, ALogIsOnTheDiskAfterEachWrite)
{
    WriteWholeFile("log", "an earlier run");
    File log = File::Open(u"log", FileMode::Log, FileType::Binary);
    log.Printf("tick %d\n", 1);
    // The log is still open here, unlike a file in write mode, whose bytes appear at Close. The
    // text of the earlier run is gone.
    EXPECT_EQ(ReadWholeFile("log"), "tick 1\n");
}

} // namespace
} // namespace Velk
