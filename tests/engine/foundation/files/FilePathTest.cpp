/*
 * Checks how paths written in the game's style become native ones, and how names, extensions and
 * joins are cut from text alone. Only the conversion of a game path looks at the disk; a native
 * path goes through untouched.
 */
#include "engine/foundation/files/FilePath.h"
#include "tests/support/EngineTest.h"

#include <tuple>

namespace Velk
{
namespace
{

using namespace std::string_view_literals;

using FilePathTest = EngineTest;

TEST_F(FilePathTest, AGamePathTakesTheSpellingOnTheDisk)
{
    WriteWholeFile("Mesh/Ships/Frigate.mesh", "");
    WriteWholeFile("Mesh/Ships/frigate.MESH", "");

    // Two files differ only by case, so an exact spelling must win in the second case. From the
    // first part that is not on the disk, here New, the rest is kept as written apart from its
    // separators.
    const std::pair<StringView, std::string_view> cases[] = {
        {u".\\mesh\\SHIPS/FRIGATE.mesh", "./Mesh/Ships/Frigate.mesh"},
        {u"mesh\\ships\\frigate.MESH", "Mesh/Ships/frigate.MESH"},
        {u"mesh\\ships\\..\\\\New\\ships", "Mesh/Ships/..//New/ships"},
        {u"MESH\\Корабль", "Mesh/Корабль"}};
    for (const auto& [gamePath, native] : cases)
        EXPECT_EQ(FilePath(gamePath).ToNative(), native);
}

TEST_F(FilePathTest, ANativePathIsUsedAsGiven)
{
    WriteWholeFile("foo", "");
    for (std::string_view bytes : {"Foo", "a\\b", "caf\xE9"})
        EXPECT_EQ(FilePath::Native(bytes).ToNative(), bytes);
    // A lone E9 byte is not valid UTF-8: the path keeps it, and only the name for display replaces
    // it.
    EXPECT_EQ(FilePath::Native("caf\xE9").GetDisplayName(), u"caf\uFFFD");
}

TEST_F(FilePathTest, APathIsNotCutAtAZero)
{
    // The suffix sv keeps the zero and what follows in the view. The whole path is refused, rather
    // than shortened to foo, which could name another file.
    EXPECT_EQ(FilePath(u"foo\0bar"sv).ToNative(), "");
}

TEST_F(FilePathTest, TheExtensionBeginsAtTheLastDotOfTheName)
{
    EXPECT_EQ(RemoveFileExtension(u"C:\\a.b\\ship.old.mesh"), u"C:\\a.b\\ship.old");
    EXPECT_EQ(RemoveFileExtension(u"a.b/ship"), u"a.b/ship");
    EXPECT_EQ(GetFileNameWithExtension(u"a\\b/ship.mesh"), u"ship.mesh");
    // A drive's colon ends the folder part as a separator does.
    EXPECT_EQ(GetFileNameWithExtension(u"C:ship.mesh"), u"ship.mesh");
    EXPECT_EQ(GetFileNameWithoutExtension(u"a\\.mesh"), u"");
}

// A folder of the operating system, as the user's are, keeps its separator in every path joined to it.
TEST_F(FilePathTest, AJoinTakesTheSeparatorThatTheFolderUses)
{
    // A folder without any separator gets a backslash, one that ends in a separator gets no
    // second, and an empty folder adds none.
    const std::tuple<StringView, StringView, StringView> cases[] = {
        {u"/home/user", u"Setting", u"/home/user/Setting"},
        {u"C:\\Users\\Me", u"Setting", u"C:\\Users\\Me\\Setting"},
        {u"Mesh", u"Ship.mesh", u"Mesh\\Ship.mesh"},
        {u"data/", u"Mesh", u"data/Mesh"},
        {u"", u"Ship.mesh", u"Ship.mesh"}};
    for (const auto& [folder, name, joined] : cases)
        EXPECT_EQ(JoinPath(folder, name), joined);
}

} // namespace
} // namespace Velk
