/*
 * Plays a game through its interface and works the escape menu with keys, typed text and clicks,
 * then checks the effect on the game, its files and its windows. A menu that is open holds the
 * lockstep, so the tests compare the galaxy's tick and the count of open menus before and after.
 * Saves are written in the background and have to be finished before a file is looked at. Saving,
 * loading and surrendering close the menu, so a test opens it again for its next step. The last
 * test draws a picture instead of checking behaviour.
 */
#include "engine/foundation/files/FilePath.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/gameover/GameOverWindow.h"
#include "game/hud/root/HUD.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/session/NetworkSystem.h"
#include "game/session/SavedGames.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/devices/input/Key.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/HudGame.h"
#include "tests/support/KeptPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace Velk
{
namespace
{

/// The escape menu of a game played through the interface, worked by keys and clicks.
class EscapeMenuTest : public HudGame
{
protected:
    /// The whole menu in view.
    EscapeMenuTest() : HudGame({1280, 800}) {}

    // Dereferenced unchecked, and asked also while the menu is closed, so the HUD must hold the
    // screen whether or not it is in view.
    EscapeMenuScreen& GetMenu() { return *HUD::Get().GetScreen<EscapeMenuScreen>(); }

    // Goes through the cursor like a player's click, so the window must be laid out and uncovered
    // at its centre.
    void ClickOn(const Window& window) { Click(window.GetArea().GetCenter()); }

    /// As the player types it into the window.
    void TypeName(StringView text)
    {
        // The text arrives as window input and goes to whatever has the focus, so an entry must be
        // clicked first. The frame lets the interface take it in.
        devices.window.TypeText(text);
        RunFrame();
    }

    /// Enter as the window reports it.
    void TypeEnter()
    {
        devices.window.TypeKey(Key::Enter);
        RunFrame();
    }

    // Goes straight to the HUD, without the key or the tab's button, and runs a frame so that the
    // tab is laid out before it is clicked.
    void OpenTab(EscapeMenuTab tab)
    {
        HUD::Get().OpenScreen(InGameScreenId::EscapeMenu, tab);
        RunFrame();
    }

    /// Opens the tab by its button in the menu's column.
    void OpenTabByButton(int position) { ClickOn(GetMenu().GetTabWindow().GetTabButton(position)); }

    /// The file's name in the entry, then the Enter key.
    void SaveAs(StringView name)
    {
        // Needs the save tab open and a name not yet in use, because a known name brings up the
        // overwrite question instead of a save. The wait at the end makes sure that the file is
        // complete when this returns.
        ClickOn(GetMenu().GetSaveTab().GetFileNameEntry());
        TypeName(name);
        TypeEnter();
        GetGame().GetSaves().FinishBackgroundSaves();
    }

    // Looks the player up afresh at every call, so it also works after a load has replaced the
    // game. The status is turned into an int so that a failed check prints a number.
    int GetLocalVictoryStatus()
    {
        Entity* player = GetGalaxy().GetPlayerSystem().GetNormalPlayer(LocalPlayer::Get().GetIndex());
        return int(player->GetIPlayer()->GetVictoryStatus());
    }
};

// Places in the menu's column of tab buttons, which have to follow the order in which the tabs are
// made.
constexpr int recordTabPosition = 3;
constexpr int watchTabPosition = 4;

TEST_F(EscapeMenuTest, TheMenuStopsTheTicksOfAGameAloneUntilItCloses)
{
    TapKey(Key::F10);
    ASSERT_TRUE(GetMenu().IsVisible());
    // The tick is read with the menu already open, so ten frames must leave it exactly the same.
    const int tick = GetGalaxy().GetTick();
    RunFrames(10);
    EXPECT_EQ(GetGalaxy().GetTick(), tick);

    // Opened again while it is open, it is closed and reopened: one hold, which one close lifts.
    HUD::Get().OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::NetworkStatus);
    // A count of 2 would mean that the reopening added a second hold, and the single close below
    // would leave the game standing.
    EXPECT_EQ(GetGame().GetLockstep().GetOpenMenuCount(), 1);
    EXPECT_EQ(GetMenu().GetCurrentTab(), EscapeMenuTab::NetworkStatus);
    ClickOn(GetMenu().GetTabWindow().GetCloseButton());
    EXPECT_FALSE(GetMenu().IsVisible());
    EXPECT_EQ(GetGame().GetLockstep().GetOpenMenuCount(), 0);
    RunFrames(10);
    EXPECT_GT(GetGalaxy().GetTick(), tick);
}

TEST_F(EscapeMenuTest, TheOpenMenuDimsTheWholeInterfaceBehindIt)
{
    TapKey(Key::F10);
    ASSERT_TRUE(GetMenu().IsVisible());
    devices.graphics.BeginFrame();
    RunFrame();
    const Rectangle display = Rectangle::FromPositionAndSize({0, 0}, devices.window.GetClientSize());
    // Were the display no wider than the screen, a veil over the screen alone would pass the check
    // below.
    ASSERT_GT(display.GetWidth(), FrontEndScreen::screenWidth) << "the HUD reaches beyond the menu's sides";
    // The quad's area must equal the display exactly, so several smaller quads that cover it
    // together do not count. Darkness is judged by no red and an opacity of at least 0.8.
    EXPECT_TRUE(std::ranges::any_of(GetDrawnQuads(devices.graphics.GetFrame()), [&](const DrawnQuad& quad) {
        const Color colour = Color::FromPacked(quad.color);
        return quad.area == display && colour.red == 0.0f && colour.alpha >= 0.8f;
    })) << "a dark veil over the top bar's ends too";
}

TEST_F(EscapeMenuTest, ASaveAsksBeforeItWritesOverAFileAndTheLoadTabStartsIt)
{
    OpenTab(EscapeMenuTab::SaveGame);
    EscapeMenuSaveGameContentWindow& save = GetMenu().GetSaveTab();
    EXPECT_FALSE(save.GetSaveButton().IsEnabledInTree()) << "no name yet";
    TypeEnter();
    EXPECT_TRUE(GetMenu().IsVisible()) << "Enter with no name saves nothing";

    SaveAs(u"first");
    EXPECT_TRUE(DoesSavedGameFileExist(SavedGameKind::SaveSinglePlayer, u"first"));
    EXPECT_FALSE(GetMenu().IsVisible()) << "a save closes the menu, and the game runs on";
    // Read right after the save, before more frames run, so it is the tick that the file should
    // hold. The 20 frames after it move the game on, so that a file written again by mistake would
    // show a later time.
    const int savedTick = GetGalaxy().GetTick();
    RunFrames(20);

    // The same name again: the dialog asks; cancelling writes nothing and keeps the menu.
    OpenTab(EscapeMenuTab::SaveGame);
    ASSERT_EQ(save.GetFileNameList().GetTextList().GetItemCount(), 1);
    // The click gives the entry the focus, so that the Enter further down reaches it after the
    // name has come from the list.
    ClickOn(save.GetFileNameEntry());
    save.GetFileNameList().GetTextList().SelectOnly(0);
    EXPECT_EQ(save.GetFileNameEntry().GetText(), u"first");
    // The name "first" has 5 characters, so a selection of 5 covers all of it.
    EXPECT_EQ(save.GetFileNameEntry().GetTextEntry().GetSelectionLength(), 5) << "the whole name, to type over";
    TypeEnter();
    EscapeMenuSaveGameContentWindow::AskToOverwriteFileDialogWindow& dialog = save.GetOverwriteDialog();
    ASSERT_TRUE(dialog.IsVisible());
    ClickOn(dialog.GetCancelButton());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(GetMenu().IsVisible());
    GameSaveInfo info;
    ASSERT_TRUE(ReadSavedGameInfo(SavedGameKind::SaveSinglePlayer, u"first", info));
    // A saved game's time is its tick times 0.01: tick 250 is stored as 2.5. The time of the first
    // save shows that the cancelled one wrote nothing.
    EXPECT_FLOAT_EQ(info.gameTime, float(savedTick) * 0.01f);

    // Accepted, the file holds the later game.
    TypeEnter();
    // Cancelling left the name in the entry, so the Enter above brought the question up again with
    // nothing typed. Accepting starts the write, which is then waited for.
    ClickOn(dialog.GetAcceptButton());
    GetGame().GetSaves().FinishBackgroundSaves();
    EXPECT_FALSE(GetMenu().IsVisible());
    const int overwrittenTick = GetGalaxy().GetTick();
    ASSERT_TRUE(ReadSavedGameInfo(SavedGameKind::SaveSinglePlayer, u"first", info));
    EXPECT_FLOAT_EQ(info.gameTime, float(overwrittenTick) * 0.01f);

    // Moves the game 20 frames past the save, so that a load that did nothing would leave the tick
    // too high for the check at the end.
    RunFrames(20);
    OpenTab(EscapeMenuTab::LoadGame);
    EscapeMenuLoadGameContentWindow& load = GetMenu().GetLoadTab();
    EXPECT_EQ(load.GetFileNameList().GetSelectedFileName(), u"first") << "the first file is selected";
    ClickOn(load.GetLoadButton());
    RunFrames(2);
    EXPECT_TRUE(GetGame().IsGameRunning());
    EXPECT_FALSE(GetMenu().IsVisible());
    EXPECT_EQ(GetGame().GetLockstep().GetOpenMenuCount(), 0);
    // Two frames have run since the click on the load button, hence the two ticks of leeway. The
    // lower bound rules out the older save, which was overwritten.
    EXPECT_LE(GetGalaxy().GetTick(), overwrittenTick + 2) << "the game goes on from the save";
    EXPECT_GE(GetGalaxy().GetTick(), overwrittenTick);
}

TEST_F(EscapeMenuTest, TheRecordTabWritesTheRecordingThatTheWatchTabPlaysBack)
{
    // Gives the recording some play to hold before it is written.
    RunFrames(30);
    // The menu opens on another tab first, so it is the click on the button that changes the tab.
    OpenTab(EscapeMenuTab::QuitGame);
    OpenTabByButton(recordTabPosition);
    // Compares addresses: the current content must be the record tab itself. This also confirms
    // the position constant.
    ASSERT_EQ(&*GetMenu().GetTabWindow().GetCurrentContent(), &GetMenu().GetRecordTab());
    ClickOn(GetMenu().GetRecordTab().GetFileNameEntry());
    TypeName(u"match");
    TypeEnter();
    GetGame().GetSaves().FinishBackgroundSaves();
    ASSERT_TRUE(DoesSavedGameFileExist(SavedGameKind::RecordSinglePlayer, u"match"));

    OpenTab(EscapeMenuTab::QuitGame);
    OpenTabByButton(watchTabPosition);
    EscapeMenuLoadGameContentWindow& watch = GetMenu().GetWatchTab();
    // The one recording written is selected without a click, so the load button can be used at
    // once.
    ASSERT_EQ(watch.GetFileNameList().GetSelectedFileName(), u"match");
    EXPECT_EQ(watch.GetKindSelector().GetCurrentKind(), SavedGameKind::RecordSinglePlayer);
    ClickOn(watch.GetLoadButton());
    RunFrames(2);
    ASSERT_TRUE(GetGame().IsGameRunning());
    EXPECT_TRUE(GameModeSystem::Get().IsPlayback());

    // A playback records nothing, and surrenders nothing; it may load again.
    OpenTab(EscapeMenuTab::QuitGame);
    // The tabs are asked in a menu opened anew during the playback, as what they allow depends on
    // the game's mode.
    EXPECT_FALSE(GetMenu().GetRecordTab().IsTabEnabled());
    EXPECT_FALSE(GetMenu().GetQuitTab().GetSurrenderButton().IsEnabledInTree());
    EXPECT_TRUE(GetMenu().GetWatchTab().IsTabEnabled());
    EXPECT_TRUE(GetMenu().GetLoadTab().IsTabEnabled());
}

TEST_F(EscapeMenuTest, SurrenderIsACommandThatDefeatsTheLocalPlayerAtItsTick)
{
    OpenTab(EscapeMenuTab::QuitGame);
    EscapeMenuQuitGameContentWindow& quit = GetMenu().GetQuitTab();
    ASSERT_TRUE(quit.GetSurrenderButton().IsEnabledInTree());
    ClickOn(quit.GetSurrenderButton());
    // The click has just been handled, yet the status is unchanged while the game-over window is
    // already up. Setting the status directly from the click would fail here.
    EXPECT_EQ(GetLocalVictoryStatus(), int(PlayerVictoryStatus::Playing))
        << "the command runs at its tick, so that a recording has it too";
    EXPECT_FALSE(GetMenu().IsVisible());
    EXPECT_TRUE(HUD::Get().GetWindow<GameOverWindow>()->IsVisible());
    EXPECT_EQ(GetGame().GetLockstep().GetOpenMenuCount(), 0);
    // Enough frames for the command's tick to come round.
    RunFrames(8);
    EXPECT_EQ(GetLocalVictoryStatus(), int(PlayerVictoryStatus::Lost));
    // The game-over window is closed first so that it does not lie over the menu and take the
    // clicks that follow.
    HUD::Get().GetWindow<GameOverWindow>()->Close();
    OpenTab(EscapeMenuTab::QuitGame);
    EXPECT_FALSE(quit.GetSurrenderButton().IsEnabledInTree()) << "once lost";

    // The recording of the game holds the surrender: its playback defeats the player as the game did.
    OpenTabByButton(recordTabPosition);
    ClickOn(GetMenu().GetRecordTab().GetFileNameEntry());
    TypeName(u"surrendered");
    TypeEnter();
    GetGame().GetSaves().FinishBackgroundSaves();
    OpenTab(EscapeMenuTab::QuitGame);
    OpenTabByButton(watchTabPosition);
    ASSERT_EQ(GetMenu().GetWatchTab().GetFileNameList().GetSelectedFileName(), u"surrendered");
    ClickOn(GetMenu().GetWatchTab().GetLoadButton());
    RunFrames(2);
    ASSERT_TRUE(GameModeSystem::Get().IsPlayback());
    // The playback starts before the surrender, so the player is in play again although the
    // recorded game had ended in defeat. This makes the loss checked after the 20 frames the work
    // of the recorded command.
    EXPECT_EQ(GetLocalVictoryStatus(), int(PlayerVictoryStatus::Playing));
    RunFrames(20);
    EXPECT_EQ(GetLocalVictoryStatus(), int(PlayerVictoryStatus::Lost));
}

TEST_F(EscapeMenuTest, QuitLeavesTheGameStandingStillForTheStatistics)
{
    // The session refers to the network system and the HUD keeps a pointer to the session, so they
    // are made in this order and have to outlive the quit.
    NetworkSystem network(GetGame(), notices);
    NetworkEscapeMenuSession session(network);
    HUD::Get().SetEscapeMenuSession(&session);
    OpenTab(EscapeMenuTab::QuitGame);
    ClickOn(GetMenu().GetQuitTab().GetQuitButton());
    EXPECT_FALSE(GetMenu().IsVisible());
    EXPECT_EQ(GetGame().GetLockstep().GetOpenMenuCount(), 0);
    // Read after the menu has let go of its hold, so the standstill that follows comes from the
    // quit and not from an open menu.
    const int tick = GetGalaxy().GetTick();
    RunFrames(10);
    EXPECT_EQ(GetGalaxy().GetTick(), tick) << "paused under the statistics, which end the game";
    // The session is a local, so the HUD must let go of it before the test ends. The checks above
    // are all EXPECTs, which do not leave the test early, so this line is reached even when one
    // fails.
    HUD::Get().SetEscapeMenuSession(nullptr);
}

TEST_F(EscapeMenuTest, TakesAPictureOfTheSaveTabForTheDocs)
{
    // The data's fonts, so that every text is drawn; the HUD is made again, for its texts keep the sizes that they
    // were first measured in.
    FontSystem::Get().LoadFonts();
    // The old child windows are destroyed here, so no reference to one of them may be kept across
    // this step. The menu is fetched anew by each later call.
    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    HUD::Get().CreateChildWindows(GetGame());
    MainWindow::Get().AddChild(HUD::Get());
    RunFrames(50);
    OpenTab(EscapeMenuTab::SaveGame);
    SaveAs(u"Before the crossing");
    // The tab shows the local time at which the file was written, which is set, so that the picture stays the same.
    std::tm written{.tm_min = 40, .tm_hour = 21, .tm_mday = 31, .tm_mon = 11, .tm_year = 2026 - 1900, .tm_isdst = -1};
    // mktime reads the fields as local time, with months counted from 0 and years from 1900, and
    // the -1 lets it work out daylight saving itself. The file system uses a clock of its own,
    // hence the conversion from the system clock.
    std::filesystem::last_write_time(
        FilePath(GetSavedGamePath(SavedGameKind::SaveSinglePlayer, u"Before the crossing")).ToNative(),
        std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&written))));
    // The save closed the menu. It is opened again after the file's time is set, so that the list
    // can show the new time.
    OpenTab(EscapeMenuTab::SaveGame);
    ClickOn(GetMenu().GetSaveTab().GetFileNameEntry());
    GetMenu().GetSaveTab().GetFileNameList().GetTextList().SelectOnly(0);
    RunFrames(3);

    // The picture comes from the Direct3D device, not from the recording device that the other
    // tests read, so it must exist before anything is drawn.
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    graphics->BeginFrame();
    // Drawn between the start of the frame and the screenshot, so the picture holds this one
    // rendering of the game with the menu open.
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"escape-menu.bmp"));
    // Takes the picture by the file name used for the screenshot, so the two names must stay the
    // same.
    KeepPictureForTheDocs("escape-menu.bmp");
}

} // namespace
} // namespace Velk
