/*
 * Builds small trees under two data roots and checks which file a search by name finds, what
 * listings contain and in which order. Every search goes through the one FileSystem object, whose
 * roots the fixture sets before each test. The index of a tree is held to the results of the plain
 * search, so the rules shown for the search bind both. Links that lead back up, hidden names and
 * names that climb out of the tree are the edge cases throughout.
 */
#include "engine/foundation/files/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;

class FileSystemTest : public EngineTest
{
protected:
    // The roots are only names at this point; each test makes the folders it needs.
    FileSystemTest() { FileSystem::Get().SetDataRoots(u"First\\", u"Second\\"); }

    static void CreateFiles(std::initializer_list<const char*> paths)
    {
        for (const char* path : paths)
            WriteWholeFile(path, "");
    }

    // A result keeps the spelling that was asked for, not that of the disk, and a miss becomes the
    // word nothing so that it can be compared as text.
    static std::string Find(StringView name)
    {
        return ToUtf8(FileSystem::Get().FindFile(u"Mesh", name, IfMissing::StaySilent).value_or(u"nothing"));
    }

    static std::vector<std::string> GetPaths(const DynamicVector<FileSystem::FileInfo>& files)
    {
        std::vector<std::string> paths;
        for (const FileSystem::FileInfo& file : files)
            paths.push_back(ToUtf8(file.path));
        return paths;
    }
};

TEST_F(FileSystemTest, TheSearchPrefersThePrimaryRootThenAFolderToItsSubFolders)
{
    CreateFiles({"First/Mesh/Deep/Down/both", "Second/Mesh/both", "First/Mesh/.hidden/second", "Second/Mesh/second",
                 "First/Mesh/A/top", "First/Mesh/top", "First/Mesh/B/twice", "First/Mesh/a2/Deep/twice"});

    // The primary root wins even when its file lies deeper.
    EXPECT_EQ(Find(u"BOTH"), "First\\Mesh\\Deep\\Down\\BOTH");
    // The hidden folder in the first root is passed over, so the second root answers.
    EXPECT_EQ(Find(u"second"), "Second\\Mesh\\second");
    EXPECT_EQ(Find(u"top"), "First\\Mesh\\top");
    // Sub-folders are taken by name without regard to case, a2 before B, and each is searched to
    // its bottom before the next.
    EXPECT_EQ(Find(u"twice"), "First\\Mesh\\a2\\Deep\\twice");
    // Deep exists only as a folder, which does not count as a file.
    EXPECT_EQ(Find(u"Deep"), "nothing");
}

TEST_F(FileSystemTest, AnIndexOfTheTreeFindsWhatTheSearchFinds)
{
    CreateFiles({"First/Mesh/Deep/Down/both", "Second/Mesh/both", "First/Mesh/.hidden/second", "Second/Mesh/second",
                 "First/Mesh/A/top", "First/Mesh/top", "First/Mesh/B/twice", "First/Mesh/a2/Deep/twice",
                 "First/Mesh/.dot", "First/Mesh/Sub/a..b", "First/secret"});
    // The link leads from A back to Mesh, so building the index must not follow it round for ever.
    std::filesystem::create_directory_symlink("..", "First/Mesh/A/Up");
    const FileTreeIndex index = FileSystem::Get().IndexTree(u"Mesh");
    // Made after the index: found on the disk, as is a file that has gone from where the index saw it.
    CreateFiles({"Second/Mesh/later"});
    std::filesystem::remove("First/Mesh/top");

    for (StringView name :
         {u"BOTH", u"second", u"top", u"twice", u"Deep", u".dot", u"Sub\\a..b", u"..\\secret", u"later", u"absent"})
    {
        const std::optional<DynamicString> found = index.FindFile(FileSystem::Get(), name, IfMissing::StaySilent);
        // The search runs on the disk as it is now, so with the topmost file gone both must settle
        // on First/Mesh/A/top.
        EXPECT_EQ(ToUtf8(found.value_or(u"nothing")), Find(name)) << ToUtf8(name);
    }
    EXPECT_TRUE(index.IsOf(FileSystem::Get(), u"Mesh"));
    EXPECT_FALSE(index.IsOf(FileSystem::Get(), u"Sound"));
    // An index belongs to the roots it was built with as well as to its folder, so swapping them
    // makes it useless.
    FileSystem::Get().SetDataRoots(u"Second\\", u"First\\");
    EXPECT_FALSE(index.IsOf(FileSystem::Get(), u"Mesh"));
}

TEST_F(FileSystemTest, AMissingFileIsReported)
{
    EXPECT_FALSE(FileSystem::Get().FindFile(u"Mesh", u"Ship.mesh"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find file 'Ship.mesh' in either primary path or secondary path. "
                                          "subDir(Mesh)\n"));
}

TEST_F(FileSystemTest, ANameCannotLeadOutOfTheTree)
{
    CreateFiles({"First/secret", "First/Mesh/Sub/a..b"});
    EXPECT_EQ(Find(u"..\\secret"), "nothing");
    EXPECT_EQ(Find(u"Sub/../../secret"), "nothing");
    EXPECT_EQ(Find(u"Sub\\a..b"), "First\\Mesh\\Sub\\a..b");

    // With empty roots and folder, joining would leave the full path of an existing file, which
    // must be refused as a name all the same.
    FileSystem::Get().SetDataRoots(u"", u"");
    EXPECT_FALSE(FileSystem::Get().FindFile(u"", (workingFolder / "First/secret").u16string(), IfMissing::StaySilent));
}

TEST_F(FileSystemTest, ListingsAreSortedAndTreatHiddenNamesByTheirKind)
{
    CreateFiles({"Info/b.ENTITY", "Info/C.txt", "Info/A/z.Entity", "Info/.d.entity", "Info/.old/e.entity"});

    // The extension matches in any case. Asking for one brings in the hidden file .d.entity, which
    // the listing without an extension leaves out; files inside the hidden folder .old appear in
    // both.
    EXPECT_THAT(GetPaths(FileSystem::FindFiles(u"info", u".entity")),
                ElementsAre("info\\.d.entity", "info\\.old\\e.entity", "info\\A\\z.Entity", "info\\b.ENTITY"));
    EXPECT_THAT(GetPaths(FileSystem::FindFiles(u"Info\\")),
                ElementsAre("Info\\.old\\e.entity", "Info\\A\\z.Entity", "Info\\b.ENTITY", "Info\\C.txt"));
}

TEST_F(FileSystemTest, LinksAreFollowedButNotInCircles)
{
    CreateFiles({"First/Mesh/Sub/own", "Elsewhere/linked"});
    std::filesystem::create_directory_symlink("..", "First/Mesh/Sub/Up");
    // This link leads outside the tree to a folder not yet on the way and is followed, while Up
    // leads to its own ancestor and is not.
    std::filesystem::create_directory_symlink("../../Elsewhere", "First/Mesh/Link");

    EXPECT_THAT(GetPaths(FileSystem::FindFiles(u"First\\Mesh")),
                ElementsAre("First\\Mesh\\Link\\linked", "First\\Mesh\\Sub\\own"));
    EXPECT_EQ(Find(u"absent"), "nothing");
}

TEST_F(FileSystemTest, TheDataPathIsInTheFirstRootThatHasTheFolder)
{
    CreateFiles({"First/Mesh/a", "Second/Mesh/a", "First/Sound", "Second/Sound/a"});
    EXPECT_EQ(FileSystem::Get().GetDataPath(u"Mesh"), u"First\\Mesh");
    // First/Sound is a file, not a folder, so the second root is chosen. Font is in neither and
    // gives the working folder.
    EXPECT_EQ(FileSystem::Get().GetDataPath(u"Sound"), u"Second\\Sound");
    EXPECT_EQ(FileSystem::Get().GetDataPath(u"Font"), u".\\");
}

TEST_F(FileSystemTest, AFolderSumsItsFilesAndTheirSizes)
{
    WriteWholeFile("Mod/a", std::string(10, 'a'));
    WriteWholeFile("Mod/Sub/b", std::string(20, 'b'));
    WriteWholeFile("Mod/.hidden", "left out");
    // Two files and 10 + 20 bytes make 32: the count is added to the sizes, and the hidden file
    // enters neither.
    EXPECT_EQ(FileSystem::SumFolderSizes(u"Mod"), 32u);
}

TEST_F(FileSystemTest, StatisticsAreNamedAfterTheLocalTime)
{
    manualClock.localTime = {.month = 12, .day = 3, .hour = 7, .minute = 45};
    // Month, day, hour and minute take two digits each, padded with zeros.
    EXPECT_EQ(FileSystem::MakeStatsFileName(), u"PlayerEconomy-12030745.stats");
}

} // namespace
} // namespace Velk
