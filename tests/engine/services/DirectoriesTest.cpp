/*
 * Checks that asking for a data folder gives its path and leaves the disk alone, while asking for
 * a user folder creates it.
 */
#include "engine/services/Directories.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using DirectoriesTest = EngineTest;

TEST_F(DirectoriesTest, OnlyAskingForAUserFolderCreatesAnything)
{
    EXPECT_EQ(Directories::Get().GetDirectory(Directory::Textures), u"Textures");
    // Has to come before the user folder is asked for, which creates folders.
    EXPECT_TRUE(std::filesystem::is_empty(workingFolder.GetPath()));
    EXPECT_TRUE(std::filesystem::is_empty(userDataFolder.GetPath()));

    EXPECT_EQ(Directories::Get().GetDirectory(Directory::UserGalaxy),
              userDataFolder.GetPath().u16string() + u"/Corvath Games/Vastreach/Galaxy");
    EXPECT_TRUE(std::filesystem::is_directory(GetUserFolder() / "Galaxy"));
}

} // namespace
} // namespace Velk
