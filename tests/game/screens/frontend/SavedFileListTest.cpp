/*
 * Checks the two controls with which a saved game is picked: a button that steps through the kinds
 * of saves and a list of the files of one kind. Both report to a page that keeps what it hears, in
 * order. The tests write empty files into a kind's folder and then call Refresh, which fills the
 * list, so the files have to be there first. From the selected file the list also makes the setup
 * that starts it.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/screens/frontend/SelectGameSaveTypeWindow.h"
#include "game/session/SavedGames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum SavedGameKind;
using testing::ElementsAre;

/// A page that keeps what it hears.
class KeptPage final : public SelectGameSaveTypeWindowCallback, public FileNameListWindowCallback
{
public:
    void OnSaveTypeSelected(SelectGameSaveTypeWindow& selector) override { kinds.push_back(selector.GetCurrentKind()); }
    void OnFileSelected(FileNameListWindow& list) override { selections.push_back(ToUtf8(list.GetSelectedFileName())); }

    std::vector<SavedGameKind> kinds;
    std::vector<std::string> selections;
};

class SavedFileListTest : public EngineTest
{
protected:
    SavedFileListTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        root.SetArea({0, 0, 1280, 720});
    }

    /// An empty file of the kind, as the user's folder keeps it.
    void AddFile(SavedGameKind kind, const std::string& name)
    {
        const std::filesystem::path folder(ToUtf8(GetSavedGameFolder(kind)));
        std::filesystem::create_directories(folder);
        // The ending follows the kind, so "Replay" as a recording becomes "Replay.record". The
        // list gives the name back without it.
        WriteWholeFile(folder / (name + (IsRecordingKind(kind) ? ".record" : ".save")), "");
    }

    /// Presses the selector's button with the primary or the secondary button of the mouse.
    static void Press(SelectGameSaveTypeWindow& selector, CursorButton button, int times = 1)
    {
        // The first child is taken to be the button, so the selector must have been built from its
        // definition and have its area before it is pressed.
        const Point middle = selector.GetChildren().front()->GetArea().GetCenter();
        for (int press = 0; press < times; ++press)
        {
            selector.DispatchInput(WindowInput::CursorDown(middle, button));
            selector.DispatchInput(WindowInput::CursorUp(middle, button));
        }
    }

    Window root{u"Root"};
    KeptPage page;
};

TEST_F(SavedFileListTest, TheKindButtonStepsThroughItsFilterBothWaysAndWraps)
{
    SelectGameSaveTypeWindow all(page, SaveKindFilter::All);
    SelectGameSaveTypeWindow multiPlayer(page, SaveKindFilter::MultiPlayerSavedGames);
    for (SelectGameSaveTypeWindow* selector : {&all, &multiPlayer})
    {
        // The definition is registered before the place is taken from it. SetArea comes last, so
        // its area is the one that holds.
        WindowDefs::Get().AddWindowDef(selector->GetDef(), nullptr, SelectGameSaveTypeWindow::windowDefName);
        selector->SetPlaceFromDefinition(false);
        root.AddChild(*selector);
        selector->SetArea({100, 100, 300, 132});
    }
    EXPECT_EQ(all.GetCurrentKind(), SaveSinglePlayer);
    EXPECT_EQ(multiPlayer.GetCurrentKind(), SaveMultiPlayer);
    EXPECT_EQ(all.GetListLabelText(), u"Saved Games: Single Player");

    // Eight presses go once round the eight kinds, and the last one wraps to the kind it began
    // with.
    Press(all, CursorButton::Primary, 8);
    EXPECT_THAT(page.kinds,
                ElementsAre(AutoSaveSinglePlayer, SaveMultiPlayer, AutoSaveMultiPlayer, RecordSinglePlayer,
                            AutoRecordSinglePlayer, RecordMultiPlayer, AutoRecordMultiPlayer, SaveSinglePlayer));
    Press(all, CursorButton::Secondary);
    EXPECT_EQ(all.GetCurrentKind(), AutoRecordMultiPlayer);
    EXPECT_EQ(all.GetListLabelText(), u"Automatic Recordings: Multiplayer");

    // Back from the first kind lands on AutoSaveMultiPlayer and forward from there on the first
    // again, so this filter wraps at its own ends and never reaches a single-player kind.
    Press(multiPlayer, CursorButton::Secondary);
    EXPECT_EQ(multiPlayer.GetCurrentKind(), AutoSaveMultiPlayer);
    Press(multiPlayer, CursorButton::Primary);
    EXPECT_EQ(multiPlayer.GetCurrentKind(), SaveMultiPlayer);

    // The definitions belong to selectors local to this test, so they are taken out before the
    // selectors are destroyed.
    for (SelectGameSaveTypeWindow* selector : {&all, &multiPlayer})
        WindowDefs::Get().RemoveWindowDef(selector->GetDef());
}

TEST_F(SavedFileListTest, EachKindKeepsItsSelectionAcrossRefreshes)
{
    AddFile(SaveSinglePlayer, "Alpha");
    AddFile(SaveSinglePlayer, "Beta");
    AddFile(AutoSaveSinglePlayer, "Gamma");
    AddFile(AutoSaveSinglePlayer, "Delta");
    FileNameListWindow list(u"fileNameList");
    list.SetCallback(&page);
    root.AddChild(list);

    // With false a kind starts unselected, but only while it has no remembered selection; the last
    // two refreshes pass false and still get theirs back.
    list.Refresh(SaveSinglePlayer, false);
    EXPECT_EQ(list.GetTextList().GetItemCount(), 2);
    EXPECT_EQ(list.GetSelectedFileName(), u"") << "nothing is selected unless asked";
    list.GetTextList().SelectItemByText(u"Beta");
    // Changing the kind stores "Beta" for the one left behind. With true, a kind that remembers
    // nothing selects a file by itself.
    list.Refresh(AutoSaveSinglePlayer, true);
    const StringView firstAutoSave = list.GetSelectedFileName();
    EXPECT_FALSE(firstAutoSave.empty());
    // The order of the files is not assumed: the test takes whichever was not selected, so the
    // remembered name differs from the one chosen unasked.
    list.GetTextList().SelectItemByText(firstAutoSave == u"Gamma" ? u"Delta" : u"Gamma");
    // An owned copy, as it is compared after three more refreshes.
    const std::string secondAutoSave = ToUtf8(list.GetSelectedFileName());

    // Cleared, so that the "Beta" found below can only come from the refresh and not from the
    // earlier selection.
    page.selections.clear();
    list.Refresh(SaveSinglePlayer, true);
    EXPECT_EQ(list.GetSelectedFileName(), u"Beta");
    EXPECT_THAT(page.selections, testing::Contains("Beta")) << "the page hears of it";

    // Emptying the list remembers its selection first.
    list.Refresh(Invalid, true);
    EXPECT_EQ(list.GetTextList().GetItemCount(), 0);
    list.Refresh(AutoSaveSinglePlayer, false);
    EXPECT_EQ(ToUtf8(list.GetSelectedFileName()), secondAutoSave);
    list.Refresh(SaveSinglePlayer, false);
    EXPECT_EQ(list.GetSelectedFileName(), u"Beta");
}

TEST_F(SavedFileListTest, TheSelectedFileGivesTheSetupThatStartsIt)
{
    AddFile(RecordMultiPlayer, "Replay");
    FileNameListWindow list(u"fileNameList");
    // This list has no page to report to, and refreshing it must work all the same.
    list.Refresh(RecordMultiPlayer, false);
    EXPECT_FALSE(list.GetSelectedGalaxySetup()) << "nothing selected";
    list.Refresh(RecordMultiPlayer, true);
    const std::optional<GalaxySetup> setup = list.GetSelectedGalaxySetup();
    TakeErrors(); // The empty file's header cannot be read: the options stay the defaults.
    ASSERT_TRUE(setup);
    // The setup takes name and kind from the list, so it is complete enough to return even though
    // the file itself is empty.
    EXPECT_EQ(setup->savedGameFileName.View(), u"Replay");
    EXPECT_EQ(setup->savedGameType, int(RecordMultiPlayer));
    EXPECT_EQ(setup->gameOptions, GameOptions());
}

} // namespace
} // namespace Velk
