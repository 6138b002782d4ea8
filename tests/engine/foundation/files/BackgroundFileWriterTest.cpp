/*
 * Queues writes and compares the files and the reported ends after Finish, which waits for the
 * writes and runs their callbacks. Until then no callback has run, so the list of ends stays
 * empty.
 */
#include "engine/foundation/files/BackgroundFileWriter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;

class BackgroundFileWriterTest : public EngineTest
{
protected:
    /// Asks for the write, and keeps how it ended under its name: "ok", or the failure.
    void Write(const char* name, std::string bytes)
    {
        // The callback keeps the bare pointer to the name, which must live until the end is
        // collected; the tests pass literals.
        writer.Write(FilePath::Native(name), std::move(bytes), [this, name](StringView failure, std::string&) {
            ends.push_back(std::string(name) + ": " + (failure.empty() ? std::string("ok") : "failed"));
        });
    }

    BackgroundFileWriter writer;
    std::vector<std::string> ends;
};

TEST_F(BackgroundFileWriterTest, WritesWholeFilesInTurnAndTellsEachEndWhenCollected)
{
    WriteWholeFile("kept", "old contents");
    const std::string large(3 * 1024 * 1024, 'x');
    Write("kept", large);
    Write("second", "two");
    // The folder does not exist and is not made. The failure reaches this write's callback alone,
    // without stopping the others or reporting an error.
    Write("missing/folder/file", "three");
    EXPECT_TRUE(ends.empty()) << "told only when collected";

    writer.Finish();
    EXPECT_THAT(ends, ElementsAre("kept: ok", "second: ok", "missing/folder/file: failed"));
    EXPECT_TRUE(ReadWholeFile("kept") == large);
    EXPECT_EQ(ReadWholeFile("second"), "two");
    EXPECT_FALSE(fs::exists("missing"));
    EXPECT_FALSE(writer.IsBusy());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the writing thread reports nothing";
}

TEST_F(BackgroundFileWriterTest, ASealedFileEndsWithTheTrailerOfItsBytesDigest)
{
    writer.Write(
        FilePath::Native("sealed"), "body", [](StringView, std::string&) {}, FileSeal::Digest);
    writer.Finish();
    FileDigest digest;
    digest.Add("body");
    // The digest covers the body only, and the trailer follows it directly.
    EXPECT_EQ(ReadWholeFile("sealed"), "body" + digest.MakeTrailer());
}

} // namespace
} // namespace Velk
