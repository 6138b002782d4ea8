/*
 * Works the HUD through its own calls instead of the keyboard, on players, commands and events
 * that the fixture builds itself. The fixture hangs the HUD singleton under the main window, has
 * it create its child windows and takes both steps back at the end. The tests then open, toggle
 * and close screens, run scripted frames and check visibility, places and what was drawn. Most of
 * them are sequences in which a step starts from the state that the one before it left, so their
 * lines cannot be reordered freely.
 */
#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/buttons/UserInputActionButton.h"
#include "game/hud/chat/ChatWindow.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/hud/gameover/GameOverWindow.h"
#include "game/hud/root/HUD.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/research/records/ResearchField.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/DebugSwitches.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/screens/research/ResearchScreen.h"
#include "game/session/events/GameEventSystem.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ScriptedInterface.h"

#include <algorithm>

namespace Velk
{
namespace
{

// The child windows are created with the galaxy, commands and events held here. The destructor's
// body runs before the members are destroyed, so the windows are gone before the objects they were
// given.
class HUDTest : public PlayersTest, public ScriptedInterface
{
protected:
    HUDTest()
    {
        StartInterface();
        AddPlayers();
        // The local player in slot 0, and computer players in slots 3 and 5, whose tabs the player screen shows.
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        setup.slots[3].status = PlayerSetupSlotStatus::AI;
        setup.slots[5].status = PlayerSetupSlotStatus::AI;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        MainWindow::Get().AddChild(hud);
        hud.CreateChildWindows(GetGalaxy(), commands, events);
    }

    ~HUDTest() override
    {
        // The switch outlives the test that turns it on, and left at true it would hide the top
        // bar from the tests after it.
        DebugSwitches::Get().showTopBar = false;
        hud.DestroyChildWindows();
        MainWindow::Get().RemoveChild(hud);
    }

    CommandSystem commands;
    // Has to stay above the event system, whose initializer uses it: members are constructed in
    // the order of their declaration.
    bool isGameRunning = true;
    GameEventSystem events{GetGalaxy(), isGameRunning};
    HUD& hud = HUD::Get();
};

TEST_F(HUDTest, FillsTheScreenWithTheBarsThatTheDevelopersHaveNotHidden)
{
    RunFrame();
    EXPECT_EQ(hud.GetArea(), MainWindow::Get().GetArea());
    ASSERT_NE(hud.GetWindow<TopWindow>(), nullptr);
    ASSERT_NE(hud.GetWindow<GameEventWindow>(), nullptr);
    EXPECT_TRUE(hud.GetWindow<TopWindow>()->IsVisibleInTree());
    EXPECT_TRUE(FindDrawnBrush("HUDTechTopWindowBackdrop"));

    // True is the value that hides the bar; with false, which the destructor restores, it shows.
    DebugSwitches::Get().showTopBar = true;
    RunFrame();
    RunFrame();
    EXPECT_FALSE(hud.GetWindow<TopWindow>()->IsVisible());
    EXPECT_FALSE(FindDrawnBrush("HUDTechTopWindowBackdrop"));

    // On this screen the point lies within the place of the game event line, 80 to 720 across and
    // 390 to 416 down, so a click there has to pass through as well.
    EXPECT_FALSE(MainWindow::Get().DispatchInput(WindowInput::CursorDown({640, 400}, CursorButton::Primary)))
        << "a click between the HUD's windows goes on to the galaxy";

    // From here a lookup by type gives null, so pointers fetched earlier must not be used again.
    // The fixture's destructor makes the same call once more, which therefore has to cope with
    // having no children left.
    hud.DestroyChildWindows();
    EXPECT_EQ(hud.GetWindow<TopWindow>(), nullptr);
    EXPECT_FALSE(hud.AreChildrenCreated());
}

TEST_F(HUDTest, AFullFogLiftsOverTwoSecondsWhileNoHiddenPlanetIsNear)
{
    hud.GetFogFader().SetValue(1.0f);
    RunFrame();
    EXPECT_EQ(FindDrawnBrush("HUDTechFogOfWar"), MainWindow::Get().GetArea()) << "over the whole screen";

    // The fader loses 0.5 a second: 1.0 falls to 0.5 after the first second and to 0 after the
    // next. It moves in the frame that follows the advance, not in the advance itself.
    AdvanceTime(1.0);
    RunFrame();
    EXPECT_FLOAT_EQ(hud.GetFogFader().GetValue(), 0.5f);
    AdvanceTime(1.0);
    RunFrame();
    EXPECT_FLOAT_EQ(hud.GetFogFader().GetValue(), 0.0f);
    // One more frame, begun with the fader already at zero, so that the check below is not about
    // the frame in which it got there.
    RunFrame();
    EXPECT_FALSE(FindDrawnBrush("HUDTechFogOfWar"));
}

TEST_F(HUDTest, AResearchToggleClosesTheScreenOnItsFieldAndSwitchesItOnAnother)
{
    ResearchScreen& research = *hud.GetScreen<ResearchScreen>();
    struct Case
    {
        // The field handed to the toggle; the two members after it are the state expected once the
        // toggle is done.
        ResearchField toggled;
        bool isOpen;
        ResearchField shown;
    };
    // From a closed screen, in order.
    const Case cases[] = {
        {ResearchField::Fleet, true, ResearchField::Fleet},
        {ResearchField::Artifact, true, ResearchField::Artifact},
        {ResearchField::Artifact, false, ResearchField::Artifact},
        {ResearchField::Combat, true, ResearchField::Combat},
        {ResearchField::Invalid, false, ResearchField::Combat},
        {ResearchField::Invalid, true, ResearchField::Combat},
    };
    // The cases share one screen, so each depends on the one before. Fleet to Artifact switches
    // the field and stays open, while Artifact again closes. Invalid names no field: it closes the
    // screen open on Combat, and the next Invalid opens it on Combat again, as the field is kept
    // while the screen is closed.
    for (const Case& toggle : cases)
    {
        hud.ToggleScreen(InGameScreenId::Research, toggle.toggled);
        EXPECT_EQ(research.IsVisible(), toggle.isOpen) << EnumName(toggle.toggled);
        EXPECT_EQ(research.GetCurrentField(), toggle.shown) << EnumName(toggle.toggled);
    }
}

TEST_F(HUDTest, OneScreenIsOpenAtATimeAndTheWayOutClosesTheDialogFirstThenTheScreen)
{
    EscapeMenuScreen& menu = *hud.GetScreen<EscapeMenuScreen>();
    // Never closed by hand: opening the players' screen replaces it. The save tab chosen here is
    // also what the end of the test expects, when the menu comes back without a tab being named.
    hud.OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::SaveGame);
    hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(3));
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_TRUE(hud.GetScreen<PlayerScreen>()->IsVisible());
    EXPECT_EQ(hud.GetScreen<PlayerScreen>()->GetShownPlayerIndex(), 3);

    hud.OpenScreen(InGameScreenId::Research, ResearchField::NonCombat);
    hud.GetWindow<GameOverWindow>()->Open();
    // Each call undoes one step, so the dialog goes first and the research screen needs the second
    // call.
    hud.DoEscapeAction(false);
    EXPECT_FALSE(hud.GetWindow<GameOverWindow>()->IsVisible());
    EXPECT_TRUE(hud.GetScreen<ResearchScreen>()->IsVisible());
    EXPECT_FALSE(hud.GetScreen<PlayerScreen>()->IsVisible());
    hud.DoEscapeAction(false);
    EXPECT_FALSE(hud.IsAnyScreenOpen());

    // The chat's entry holds the keyboard until the way out closes it.
    hud.GetWindow<ChatWindow>()->OpenTextEntry();
    EXPECT_TRUE(hud.IsTextEntryActive());
    hud.DoEscapeAction(false);
    EXPECT_FALSE(hud.IsTextEntryActive());

    // From a button the way out opens the menu, and closes it again.
    hud.DoEscapeAction(true);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(menu.GetCurrentTab(), EscapeMenuTab::SaveGame);
    EXPECT_TRUE(menu.IsFileTabOpen());
    // The answer is for the HUD as a whole. The chat's entry was closed above, so here it is the
    // menu, open on its save tab, that makes it true.
    EXPECT_TRUE(hud.IsTextEntryActive());
    hud.DoEscapeAction(true);
    EXPECT_FALSE(hud.IsAnyScreenOpen());
}

TEST_F(HUDTest, TheScreensDrawTheirPanelOverTheTopOfTheScreenAndANewGameClosesThemAndEmptiesTheChat)
{
    hud.ToggleScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
    hud.GetWindow<ChatWindow>()->AddMessage(u"hello", NamedColor::White);
    RunFrame();
    // 1024 by 768 across the middle of the screen, from its top: wider than the screen here.
    EXPECT_EQ(hud.GetScreen<NPCScreen>()->GetArea(), (Rectangle{-112, 0, 912, 768}));
    const Bitmap picture = devices.graphics.Paint();
    // The screen is 800 wide, so the panel starts at (800 - 1024) / 2 = -112 and both its sides
    // fall outside the picture. Its top edge, sampled halfway across, is the one to look at.
    const Pixel edge = picture.At(400, 0);
    EXPECT_EQ(edge.red, 0) << "its edge";
    EXPECT_NEAR(edge.green, 140, 1);
    EXPECT_NEAR(edge.blue, 140, 1);
    // Beneath the column of tab buttons, where the panel shows through.
    const Pixel inside = picture.At(50, 300);
    EXPECT_LT(std::max({inside.red, inside.green, inside.blue}), 40) << "dark over whatever lies beneath";
    EXPECT_EQ(hud.GetWindow<ChatWindow>()->GetTextList().GetItemCount(), 1);

    // The game-over dialog's panel lies in the middle of the HUD, 480 by 320, over the dimmed screen: the common
    // panel of the dialogs, whose rim is the look's cyan.
    hud.ToggleScreen(InGameScreenId::NPC, NPCScreenPage::Invalid);
    // The toggle just above closed the NPC screen. On a HUD 600 high the dialog's top is (600 -
    // 320) / 2 = 140, so row 140 is its rim and row 139 the last one outside it.
    hud.GetWindow<GameOverWindow>()->Open();
    RunFrame();
    const Bitmap dialog = devices.graphics.Paint();
    EXPECT_NEAR(dialog.At(400, 140).red, 140, 2) << "its top edge";
    EXPECT_NEAR(dialog.At(400, 140).green, 230, 2);
    EXPECT_NEAR(dialog.At(400, 140).blue, 255, 2);
    EXPECT_LT(dialog.At(400, 139).blue, 100) << "above it, the dimmed screen";
    hud.GetWindow<GameOverWindow>()->Close();

    // Takes away the one chat line counted above. The page stays the one from the first toggle,
    // since the toggle with Invalid closed the screen without changing it.
    hud.ResetForNewGame();
    EXPECT_FALSE(hud.IsAnyScreenOpen());
    EXPECT_EQ(hud.GetWindow<ChatWindow>()->GetTextList().GetItemCount(), 0);
    EXPECT_EQ(hud.GetScreen<NPCScreen>()->GetOpenTabKind(), NPCScreenPage::Pirates) << "a screen keeps its page";
}

TEST_F(HUDTest, APlayerTabThatWantsAttentionAnimatesThePlayersButtonUntilTheTabIsOpened)
{
    const UserInputActionButton& button = hud.GetWindow<TopWindow>()->GetPlayersButton();
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::Invalid);
    hud.HighlightPlayerTab(3);
    // Has to be ignored, not remembered: a flag on a tab that cannot be opened would keep the
    // button animated after tab 3 has been seen.
    hud.HighlightPlayerTab(12); // no player of the lobby
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::OpenPlayersWindowButtonOverlay);

    hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(5));
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::OpenPlayersWindowButtonOverlay) << "another tab";
    hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(3));
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::Invalid);

    // A tab flagged while it is not shown waits for the screen to open on it.
    hud.HighlightPlayerTab(5);
    hud.CloseScreens(true);
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::OpenPlayersWindowButtonOverlay);
    // With no page named, the screen opens on the tab it showed last, 3, and not on the flagged
    // one. Tab 5 is therefore still unseen until the next call opens it.
    hud.ToggleScreen(InGameScreenId::Players);
    EXPECT_EQ(hud.GetScreen<PlayerScreen>()->GetShownPlayerIndex(), 3);
    hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(5));
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::Invalid);
}

TEST_F(HUDTest, TheGameEventLineStandsAgainstAnOpenScreenThatReachesDownOverItsPlace)
{
    // The line is 640 by 26, 210 pixels above the HUD's bottom, or 40 above an open screen's; the screens take
    // 1024 by 768 at the top of the HUD.
    const GameEventWindow& line = *hud.GetWindow<GameEventWindow>();
    // On the 800 by 600 HUD the line starts at (800 - 640) / 2 = 80 across and 600 - 210 = 390
    // down.
    RunFrame();
    EXPECT_EQ(line.GetArea(), (Rectangle{80, 390, 720, 416}));

    hud.ToggleScreen(InGameScreenId::Research, ResearchField::Combat);
    // The open screen ends at 768, below the line's top at 390, so the line moves to 768 - 40 =
    // 728. Closing the screen puts it back a frame later.
    RunFrame();
    EXPECT_EQ(line.GetArea(), (Rectangle{80, 728, 720, 754})) << "the screen's bottom lies below the line's top";
    hud.ToggleScreen(InGameScreenId::Research, ResearchField::Combat);
    RunFrame();
    EXPECT_EQ(line.GetArea(), (Rectangle{80, 390, 720, 416}));

    // The place is worked out from the rectangles passed in, so a taller HUD can be tried without
    // resizing the window. Here the line floats at 1440 - 210 = 1230, well below the screen's end
    // at 768, and has no reason to move.
    const Rectangle tallHud = {0, 0, 1280, 1440};
    const Rectangle screen = FrontEndScreen::CalcScreenArea(ScreenLayoutMode::TopCentered, tallHud);
    EXPECT_EQ(line.CalcPlace(tallHud, &screen), line.CalcFloatingArea(tallHud)) << "a screen that ends above it";
}

} // namespace
} // namespace Velk
