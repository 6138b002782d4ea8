/*
 * Toggles names on the shared IgnoreList and compares the whole file that each change leaves on
 * disk, byte order mark and header included. Asking for the one instance again must show the same
 * names.
 */
#include "game/net/transport/lobby/chat/IgnoreList.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace Velk
{
namespace
{

class IgnoreListTest : public EngineTest
{
protected:
    const std::filesystem::path file = GetUserFolder() / "Setting/ignore.txt";
};

TEST_F(IgnoreListTest, TogglesNamesInAnyCaseAndSavesEachChange)
{
    IgnoreList& list = IgnoreList::Get();
    list.Add(u"Bob");
    EXPECT_TRUE(list.Toggle(u"Red Baron"));
    EXPECT_EQ(list.IndexOf(u"RED BARON"), 1);
    EXPECT_EQ(ReadWholeFile(file), "\xEF\xBB\xBFTXT\nnameCount 2\nname \"Bob\"\nname \"Red Baron\"\n");

    EXPECT_FALSE(list.Toggle(u"bob"));
    EXPECT_FALSE(list.Contains(u"Bob"));
    EXPECT_EQ(ReadWholeFile(file), "\xEF\xBB\xBFTXT\nnameCount 1\nname \"Red Baron\"\n");
}

TEST_F(IgnoreListTest, KeepsAChangeThatCannotBeSaved)
{
    // A directory now stands at the file's own path, so opening it for writing fails, yet the
    // toggled name has to stay in memory.
    std::filesystem::create_directories(file);

    EXPECT_TRUE(IgnoreList::Get().Toggle(u"Bob"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Failed to Open File: '")));
    EXPECT_TRUE(IgnoreList::Get().Contains(u"Bob"));
}

} // namespace
} // namespace Velk
