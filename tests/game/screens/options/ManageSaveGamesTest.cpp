/*
 * Exercises the tab that lists, summarises and erases saved games and recordings, using files
 * written to the folders of their kinds. A test adds empty files, has the list read them by a
 * refresh or by stepping the kind selector, and presses the buttons from code. Outcomes are
 * checked in the list and on the disk. The files get staggered ages, which fixes the newest-first
 * order and with it the rows that the tests rely on.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/screens/options/ManageSaveGamesWindow.h"
#include "game/session/SavedGames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum SavedGameKind;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's own data, there before the tab's parts read their definitions.
class GameDataTest : public EngineTest
{
protected:
    // This is a base class of its own because bases are constructed before the members of a
    // derived class. The tab is a member of the fixture below, so data copied in that fixture's
    // constructor would come too late for it.
    GameDataTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
    }
};

/// The tab over the user's saves folder, laid out by the game's definition.
class ManageSaveGamesTest : public GameDataTest
{
protected:
    ManageSaveGamesTest()
    {
        root.SetArea({0, 0, 1280, 720});
        root.AddChild(tab);
        tab.SetArea(root.GetArea());
    }

    // Checking here covers each test of the fixture without a line in its body. Each also accepts
    // an empty list, so a test without files passes.
    ~ManageSaveGamesTest() override
    {
        // The summary tells of each empty file that it cannot be read; nothing else may be reported.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf(testing::HasSubstr("Failed to Read File"),
                                                               testing::HasSubstr("Could not detect"))));
        // The tab is declared after the root and is therefore destroyed first; it is taken out
        // here so that the root does not outlive a child it still holds.
        root.RemoveChild(tab);
    }

    std::filesystem::path GetFolder(SavedGameKind kind) const
    {
        // The engine's paths part their folders with backslashes.
        std::string folderName = ToUtf8(GetSavedGameFolder(kind));
        // Where a backslash is an ordinary character in file names, the path left as it was would
        // make one oddly named folder instead of nested ones.
        std::ranges::replace(folderName, '\\', '/');
        return folderName;
    }

    /// An empty file of the kind, written `age` seconds before the others of that age; the list shows the newest first.
    std::filesystem::path AddFile(SavedGameKind kind, const std::string& name, int age)
    {
        // This also succeeds when the folder is already there, so several files of one kind can be
        // added.
        std::filesystem::create_directories(GetFolder(kind));
        const std::filesystem::path path = GetFolder(kind) / (name + (IsRecordingKind(kind) ? ".record" : ".save"));
        WriteWholeFile(path, "");
        // Files written right after one another could share a write time, which would leave their
        // order to chance. Set back explicitly, a file of age 10 lists before one of age 20.
        std::filesystem::last_write_time(path,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
        return path;
    }

    std::vector<std::string> GetListedNames()
    {
        std::vector<std::string> names;
        const TextList& list = tab.GetFileList().GetTextList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            names.push_back(ToUtf8(list.GetItem(row).text));
        return names;
    }

    std::string GetSelectedName() { return ToUtf8(tab.GetFileList().GetSelectedFileName()); }

    KeptGameNotices notices;
    Window root{u"Root"};
    ManageSaveGamesWindow tab{notices};
};

TEST_F(ManageSaveGamesTest, TheButtonsWaitForFilesAndASelection)
{
    tab.RefreshFileList();
    EXPECT_FALSE(tab.GetEraseButton().IsEnabled());
    EXPECT_FALSE(tab.GetEraseAllButton().IsEnabled());

    AddFile(SaveSinglePlayer, "first", 10);
    // The refresh selects a file by itself, as the enabled erase button shows. Erasing needs a
    // selection while erasing all needs just a listed file, so the two buttons part once the
    // selection is cleared.
    tab.RefreshFileList();
    EXPECT_TRUE(tab.GetEraseButton().IsEnabled());
    tab.GetFileList().GetTextList().ClearSelection();
    EXPECT_FALSE(tab.GetEraseButton().IsEnabled());
    EXPECT_TRUE(tab.GetEraseAllButton().IsEnabled());
}

TEST_F(ManageSaveGamesTest, ErasingTheSelectedFileSelectsTheFirstThatIsLeft)
{
    const std::filesystem::path newest = AddFile(SaveSinglePlayer, "newest", 10);
    AddFile(SaveSinglePlayer, "middle", 20);
    AddFile(SaveSinglePlayer, "oldest", 30);
    tab.RefreshFileList();
    ASSERT_THAT(GetListedNames(), ElementsAre("newest", "middle", "oldest"));
    // Row 1 is "middle". Once it is gone "oldest" moves up to row 1, but the selection has to go
    // to row 0, "newest".
    tab.GetFileList().GetTextList().SelectOnly(1);

    static_cast<Button&>(tab.GetEraseButton()).PressFromCode();
    EXPECT_THAT(GetListedNames(), ElementsAre("newest", "oldest"));
    EXPECT_EQ(GetSelectedName(), "newest") << "the erased name matches nothing";
    EXPECT_TRUE(std::filesystem::exists(newest));
    EXPECT_THAT(notices.windows, IsEmpty());
}

TEST_F(ManageSaveGamesTest, ErasingARecordingTakesItsStatisticsAndErasingAllClearsTheSummary)
{
    const std::filesystem::path recording = AddFile(RecordSinglePlayer, "duel", 10);
    // The statistics lie beside the recording under the same name, as in duel.record and
    // duel.stats.
    std::filesystem::path stats = recording;
    stats.replace_extension(".stats");
    WriteWholeFile(stats, "");
    AddFile(RecordSinglePlayer, "rematch", 20);
    AddFile(SaveSinglePlayer, "kept", 10);

    // The kinds step 0, 2, 1, 3, 4: the fifth is the recordings of single-player games.
    for (int step = 0; step < 4; ++step)
        static_cast<Button&>(*tab.GetSelector().GetChildren().front()).PressFromCode();
    // No refresh is called after the steps: the selector alone has to fill the list for the new
    // kind. The test stops here on a wrong kind, since the erasing below would then act on other
    // files.
    ASSERT_EQ(tab.GetFileList().GetCurrentKind(), RecordSinglePlayer);
    ASSERT_THAT(GetListedNames(), ElementsAre("duel", "rematch"));

    // The newest file, "duel", is selected without a click, so this takes it and leaves "rematch"
    // for erasing all.
    static_cast<Button&>(tab.GetEraseButton()).PressFromCode();
    EXPECT_FALSE(std::filesystem::exists(recording));
    EXPECT_FALSE(std::filesystem::exists(stats));

    static_cast<Button&>(tab.GetEraseAllButton()).PressFromCode();
    EXPECT_THAT(GetListedNames(), IsEmpty());
    // With no file left to describe, the summary must become empty instead of keeping the last
    // recording's details.
    EXPECT_EQ(tab.GetGalaxyInfoWindow().GetContent(), GalaxyInfoWindow::Content::None);
    EXPECT_TRUE(std::filesystem::exists(GetFolder(SaveSinglePlayer) / "kept.save")) << "another kind";
}

} // namespace
} // namespace Velk
