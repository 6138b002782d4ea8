/*
 * Checks which file is found when the game's folder, a separate root for the game's data and an
 * active mod hold the same mesh, and when the choice of a mod lasts into the next run. The text of
 * each mesh file names its source, so ReadMesh shows where the search ended. StartNextRun stands
 * for leaving the game and starting it again: what was not saved is lost, and the saved settings
 * are loaded and applied.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Directories.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

class ModsTest : public EngineTest
{
protected:
    ModsTest()
    {
        WriteWholeFile("Mesh/Ship.mesh", "game's ship");
        WriteWholeFile("Mesh/Moon.mesh", "game's moon");
        WriteWholeFile(GetUserFolder() / "Mods/Pirates/Mesh/Ship.mesh", "mod's ship");
        // Lies beside the mods' folders, as a name that must not be taken for a mod.
        WriteWholeFile(GetUserFolder() / "Mods/readme.txt", "");
        StartNextRun();
    }

    void StartNextRun()
    {
        Restart();
        // The settings have to be loaded before the mods apply them.
        Settings::Get().Load();
        Mods::Get().ApplySettings();
    }

    static std::string ReadMesh(StringView name)
    {
        return ReadWholeFile(FilePath(FindDataFile(Directory::Mesh, name).value()).ToNative());
    }
};

TEST_F(ModsTest, AnActiveModsFileWins)
{
    Mods& mods = Mods::Get();
    mods.ActivateMod(u"Pirates", true);
    EXPECT_EQ(ReadMesh(u"Ship.mesh"), "mod's ship");
    EXPECT_EQ(ReadMesh(u"Moon.mesh"), "game's moon");
    EXPECT_EQ(mods.GetActiveModCheckSum(), 11u);
    // The mod is active but was not chosen for the next start, so a change is pending until the
    // mod is deactivated.
    EXPECT_TRUE(mods.IsChangePending());

    mods.DeactivateMod(false);
    EXPECT_EQ(ReadMesh(u"Ship.mesh"), "game's ship");
    EXPECT_EQ(FileSystem::Get().GetSecondaryPath(), u"..\\..\\DataSource\\");
    EXPECT_EQ(mods.GetActiveModCheckSum(), 0u);
    EXPECT_FALSE(mods.IsChangePending());
}

TEST_F(ModsTest, TheGamesDataInARootOfItsOwnStaysUnderEveryModBeforeAndAfterTheStart)
{
    WriteWholeFile("Game/Mesh/Ship.mesh", "ship of the game's root");
    WriteWholeFile("Game/Mesh/Moon.mesh", "moon of the game's root");
    WriteWholeFile(GetUserFolder() / "Mods/Notes/readme.txt", "a mod that adds nothing");
    Mods& mods = Mods::Get();
    mods.FindAvailableMods();
    mods.SetGameDataRoots(u"Game/", u"Game/");

    // Notes has no meshes, so both come from the game's root, and Pirates covers the ship alone.
    // The files in the plain Mesh folder must not show through in either case.
    for (const auto& [mod, ship] : {std::pair(u"Notes", "ship of the game's root"), {u"Pirates", "mod's ship"}})
    {
        mods.ActivateMod(mod, true);
        EXPECT_EQ(ReadMesh(u"Ship.mesh"), ship) << ToUtf8(mod);
        EXPECT_EQ(ReadMesh(u"Moon.mesh"), "moon of the game's root") << ToUtf8(mod);
    }
    mods.SetActiveMod(true);
    mods.DeactivateMod(true);
    EXPECT_EQ(ReadMesh(u"Ship.mesh"), "ship of the game's root");

    // A mod chosen for the start, and then the program's root for the game's data.
    mods.ActivateMod(u"Pirates", true);
    mods.SetActiveMod(true);
    StartNextRun();
    // The mod is active by now, so the root set here has to go under it, not over it.
    Mods::Get().SetGameDataRoots(u"Game/", u"Game/");
    EXPECT_EQ(ReadMesh(u"Ship.mesh"), "mod's ship");
    EXPECT_EQ(ReadMesh(u"Moon.mesh"), "moon of the game's root");
}

TEST_F(ModsTest, OnlyTheExactNameOfAModsFolderActivatesIt)
{
    // These are a wrong case, a file, the parent folder and an empty name.
    for (StringView name : {u"pirates", u"readme.txt", u"..", u""})
        Mods::Get().ActivateMod(name, true);
    EXPECT_FALSE(Mods::Get().IsModActive());
    EXPECT_FALSE(Mods::Get().IsChangePending());
}

TEST_F(ModsTest, AModIsActiveInTheNextRunOnlyOnceThatIsChosen)
{
    Mods::Get().ActivateMod(u"Pirates", true);
    StartNextRun();
    EXPECT_FALSE(Mods::Get().IsModActive());

    Mods::Get().ActivateMod(u"Pirates", true);
    // Activating a mod lasts for one run; this call is what carries it into the next.
    Mods::Get().SetActiveMod(true);
    StartNextRun();
    EXPECT_EQ(ReadMesh(u"Ship.mesh"), "mod's ship");
    EXPECT_FALSE(Mods::Get().IsChangePending());

    Mods::Get().DeactivateMod(true);
    StartNextRun();
    EXPECT_FALSE(Mods::Get().IsModActive());
}

} // namespace
} // namespace Velk
