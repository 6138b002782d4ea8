/*
 * Drives the debug menu's pages by activating items found by their text, then checks the lines
 * shown, the settings stored, the files written and the notices sent. A test opens a page from the
 * root and chooses items on whichever page is current, so a choice that opens a sub-page changes
 * what the next choice searches. Settings, watched files and sounds live in shared services that
 * the tests set up directly and the menu then reads. Dumps are checked twice, by the notice that
 * names the path and by the bytes in the user folder.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "game/session/Game.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "game/units/stars/SkyboxCatalog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/SoundFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Registration takes a callback object, but these tests look only at how the files are listed, so
// a change needs no reaction.
class NoReload final : public WatchedFileChangedCallback
{
public:
    void OnFileChanged(const WatchedFiles::WatchedFileInfo& /*file*/) override {}
};

class DebugMenuPagesTest : public EngineTest
{
protected:
    /// Opens the page of that line on the root and returns its lines.
    std::vector<std::string> Open(std::string_view name)
    {
        // Activating the root makes it current again from any depth, which lets one test open
        // several pages in turn.
        menu.GetRootPage().Activate(true);
        for (DebugMenuItem2* item : menu.GetRootPage().GetItems())
        {
            // The whole line must match here. If no line does, the root stays current and its own
            // lines are returned.
            if (ToUtf8(item->GetLine()) == name)
                item->Activate(true);
        }
        return Lines();
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const DebugMenuItem2* item : menu.GetCurrentPage()->GetItems())
            lines.push_back(ToUtf8(item->GetLine()));
        return lines;
    }

    /// Chooses the item of the current page that the line begins.
    void Choose(std::string_view line)
    {
        for (DebugMenuItem2* item : menu.GetCurrentPage()->GetItems())
        {
            // A prefix is enough, so a setting can be chosen without its present value:
            // "NoxServerPort" finds the line that ends in 7000 as well as the one that ends in
            // 6000. The first match ends the search.
            if (ToUtf8(item->GetLine()).starts_with(line))
                return item->Activate(true);
        }
        ADD_FAILURE() << "no item " << line;
    }

    std::filesystem::path GetDebugFile(const char* name) const { return GetUserFolder() / "Debug" / name; }

    /// The message of a dump written, with the path as the game spells it.
    static std::string Dumped(StringView name)
    {
        return "Dumped: " + ToUtf8(Directories::Get().GetFilePath(Directory::Debug, name));
    }

    // Stands before the game, which receives its address: members are destroyed in reverse order,
    // so the notices outlive the game.
    KeptGameNotices messages;
    Game game{nullptr, &messages};
    GameDebugMenu menu{game};
};

TEST_F(DebugMenuPagesTest, SettingsListsEverySwitchOnceHoweverOftenItOpens)
{
    Open("Settings");
    // The lines of the first opening are dropped. Were the items appended at each opening instead
    // of rebuilt, this second list would hold them twice.
    const std::vector<std::string> lines = Open("Settings");
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Reset All");
    EXPECT_EQ(lines[1], "NoxServerAddress               localhost");
    EXPECT_EQ(lines[2], "NoxServerPort                  7000");
    int switches = 0;
    for (const SettingKey key : EnumValues<SettingKey>())
        switches += Settings::Get().GetValue(key).Is<bool>();
    // The 3 are the reset item, the address and the port; the other lines are one for each setting
    // whose value is a bool.
    EXPECT_EQ(int(lines.size()), 3 + switches);
    EXPECT_THAT(lines, testing::Contains("IsWatchedFilesOn               false"));
}

TEST_F(DebugMenuPagesTest, SettingChangesAreSavedAtOnce)
{
    Open("Settings");
    // The choices alternate between 7000 and 6000. A value that is neither, such as 1234, goes to
    // 6000.
    Choose("NoxServerPort");
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::NoxServerPort), 6000);
    Choose("NoxServerPort");
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::NoxServerPort), 7000);
    Settings::Get().SetInt(SettingKey::NoxServerPort, 1234);
    Choose("NoxServerPort");
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::NoxServerPort), 6000);

    Choose("NoxServerAddress");
    Choose("NoxServerAddress");
    // An address set from outside the menu's own choices goes back to localhost at the next
    // choice.
    Settings::Get().SetString(SettingKey::NoxServerAddress, u"elsewhere");
    Choose("NoxServerAddress");
    EXPECT_EQ(Settings::Get().GetString(SettingKey::NoxServerAddress), u"localhost");

    Choose("IsWatchedFilesOn");
    EXPECT_TRUE(Settings::Get().GetBool(SettingKey::IsWatchedFilesOn));
    EXPECT_THAT(Lines(), testing::Contains("IsWatchedFilesOn               true"));

    // The test never asks for a save, so the file shows that the choices wrote it. The file spells
    // the value TRUE where the page shows true.
    const std::string saved = ReadWholeFile(GetUserFolder() / "Setting" / "user.setting");
    EXPECT_THAT(saved, testing::ContainsRegex("IsWatchedFilesOn +TRUE"));
    EXPECT_THAT(saved, testing::ContainsRegex("NoxServerPort +6000"));
}

TEST_F(DebugMenuPagesTest, ResetAllRestoresTheDefaults)
{
    // Both settings are moved off their defaults first; otherwise the expectations would hold even
    // if the reset did nothing.
    Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
    Settings::Get().SetInt(SettingKey::NoxServerPort, 6000);
    Open("Settings");
    Choose("Reset All");
    EXPECT_FALSE(Settings::Get().GetBool(SettingKey::IsWatchedFilesOn));
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::NoxServerPort), 7000);
}

TEST_F(DebugMenuPagesTest, MemoryAndMeshDumpsWriteNothing)
{
    Open("Dump");
    Choose("Dump Memory");
    Choose("Dump Meshes");
    // The match covers the whole list, so the mesh dump must add no notice of its own.
    EXPECT_THAT(messages.lines, ElementsAre("Memory Dump Failed!"));
    EXPECT_FALSE(std::filesystem::exists(GetDebugFile("Dump-Memory.txt")));
}

TEST_F(DebugMenuPagesTest, WatchedFilesAreListedInTheOrderOfTheirRegistration)
{
    Open("Dump");
    Choose("Dump Watched Files");
    EXPECT_THAT(messages.lines, ElementsAre("Watched Files Dump Failed!")) << "while file watching is off";

    Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
    // Registered as b before a, so a list sorted by name would fail the comparison below.
    WriteWholeFile("b.txt", "");
    WriteWholeFile("a.txt", "");
    WatchedFiles::Get().Start();
    WatchedFiles::Get().Add(u"b.txt", std::make_unique<NoReload>());
    WatchedFiles::Get().Add(u"a.txt", std::make_unique<NoReload>());
    Choose("Dump Watched Files");
    WatchedFiles::Get().Stop();

    const std::filesystem::path path = GetDebugFile("Dump-WatchedFiles.txt");
    // Only the last notice is compared, because the failure from the first attempt is still in the
    // list.
    EXPECT_EQ(messages.lines.back(), Dumped(u"Dump-WatchedFiles.txt"));
    // The dump begins with the UTF-8 byte order mark. The literal is split after it because a hex
    // escape takes in every hex digit that follows, and the 2 of "2 Files" would become part of
    // \xBF.
    EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBF"
                                   "2 Files...\n\n\nb.txt\na.txt\n");
}

TEST_F(DebugMenuPagesTest, TexturesAreDumpedUnderTheirHeadings)
{
    Open("Dump");
    Choose("Dump Textures");
    const std::filesystem::path path = GetDebugFile("Dump-Textures.txt");
    EXPECT_THAT(messages.lines, ElementsAre(Dumped(u"Dump-Textures.txt")));
    const std::string text = ReadWholeFile(path);
    EXPECT_THAT(text, StartsWith("\xEF\xBB\xBFName"));
    // Nothing stands between the two headings, so the list of visible mesh textures is empty here.
    EXPECT_THAT(text, HasSubstr(" SizeInMB   Size      Format     Quality    MipMaps    FileMipMaps  RefCount  \n"
                                "\nVisible Mesh Textures\n\n\nAll Textures\n\n"));
}

TEST_F(DebugMenuPagesTest, ARenderingDumpHoldsWhatTheFrameWroteUntilItsEnd)
{
    Open("Dump");
    Choose("Dump Window Rendering");
    const std::filesystem::path path = GetDebugFile("Dump-WindowRendering.txt");
    EXPECT_THAT(messages.lines, ElementsAre(Dumped(u"Dump-WindowRendering.txt")));
    EXPECT_EQ(menu.GetIconRenderingDump(), nullptr);
    File* file = menu.GetWindowRenderingDump();
    // Stops the test on null, since the next line writes through the pointer.
    ASSERT_NE(file, nullptr);
    file->Printf("Quad %d\n", 1);
    // Closing comes before the read, so that the text written is complete on disk.
    menu.CloseRenderingDumps();
    EXPECT_EQ(menu.GetWindowRenderingDump(), nullptr);
    EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBFQuad 1\n");
}

TEST_F(DebugMenuPagesTest, SoundPagesGroupTheirKindBy26InTheTablesOrder)
{
    TestSounds sounds;
    // 27 effects are one more than a group of 26 holds, so BOOM26 falls alone into the second
    // group. The laser, the click and HUM must not appear beside it.
    for (int index = 0; index < 27; ++index)
        sounds.effects.push_back({.name = "BOOM" + std::to_string(index), .is3D = true});
    sounds.effects.push_back({.name = "WEAPON_LASER", .is3D = true});
    sounds.effects.push_back({.name = "CLICK", .type = "UI"});
    sounds.effects.push_back({.name = "HUM"});
    sounds.dialogue = {"HELLO"};
    sounds.music = {{.name = "THEME"}};
    WriteSoundFiles(sounds);
    // Reads the files written just above, so the order of the two calls matters.
    SoundSystem::Get().LoadSoundData();

    Open("Sound");
    Choose("Play Effect Sound");
    // The upper number is the group's full extent, not the count of its sounds: the second line
    // says 52 with one sound in it.
    EXPECT_THAT(Lines(), ElementsAre("0   -> 26 ", "26  -> 52 "));
    Choose("26  -> 52");
    EXPECT_THAT(Lines(), ElementsAre("BOOM26"));
    EXPECT_EQ(ToUtf8(menu.GetCurrentPage()->GetHeading()), "Select Sound");
    Choose("BOOM26");
    // A 3D sound needs an entity to play at, and with none selected the choice only sends this
    // notice.
    EXPECT_THAT(messages.lines, ElementsAre("Need entity selected to play 3D sound."));

    const std::pair<const char*, const char*> kinds[] = {{"Play Weapon Sound", "WEAPON_LASER"},
                                                         {"Play UI Sound", "CLICK"},
                                                         {"Play Dialogue Sound", "HELLO"},
                                                         {"Play music", "THEME"}};
    for (const auto& [page, only] : kinds)
    {
        SCOPED_TRACE(page);
        Open("Sound");
        Choose(page);
        Choose("0   -> 26");
        EXPECT_THAT(Lines(), ElementsAre(only));
    }
}

/// The sky renderer's table, as a test names it.
class TestSkies final : public SkyboxCatalog
{
public:
    int GetSkyboxCount() const override { return 2; }
    StringView GetSkyboxMeshName(int index) const override { return index == 0 ? u"SkyNebula" : u"SkyDust"; }
};

TEST_F(DebugMenuPagesTest, ChangeSkyboxListsTheRenderersSkiesAndSetsTheChosenOne)
{
    const TestSkies skies;
    SetPresentationHook(game.GetGalaxy(), &GalaxyPresentation::skyboxCatalog, &skies);
    Open("Rendering");
    Choose("Change Skybox");
    EXPECT_THAT(Lines(), ElementsAre("SkyNebula", "SkyDust"));
    // Taking the second sky shows that the chosen item's own index is used, not just the first
    // entry.
    Choose("SkyDust");
    EXPECT_EQ(game.GetGalaxy().GetSkyboxOverride().GetMeshName(), u"SkyDust");
    // The catalog is a local of this test, while the game belongs to the fixture and lives longer.
    // Clearing the hook keeps the game from holding a pointer to a destroyed object.
    SetPresentationHook(game.GetGalaxy(), &GalaxyPresentation::skyboxCatalog, nullptr);
}

} // namespace
} // namespace Velk
