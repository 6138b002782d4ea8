/*
 * Opens the in-game screens through the HUD of a running game and checks two things about them.
 * The first test goes through the tabs of four screens and walks down the shown windows, comparing
 * their areas with the display. The second moves the cursor and clicks where the player's home
 * lies in the galaxy, first without a screen and then with one open, and expects the home to
 * answer in the first case alone. Both close the open screens between cases, so that one case does
 * not cover the next.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/ui/tabs/TabWindow.h"
#include "engine/ui/windows/Window.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/selection/SelectionRank.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/player/research/records/ResearchField.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/screens/escape/EscapeMenuTab.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/npc/NPCScreenPage.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/screens/research/ResearchScreen.h"
#include "tests/support/HudGame.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velk
{
namespace
{

/// The in-game screens at the smallest window that the game is laid out for.
class InGameScreenAreasTest : public HudGame
{
protected:
    static constexpr Rectangle display = {0, 0, 1280, 720};

    InGameScreenAreasTest() : HudGame(display.GetSize()) {}

    /// Every shown window of the screen with an area of its own lies on the display. The screen and its tab window
    /// span a frame of 1024 by 768 at the top of the display, whose foot may lie below it; what they hold may not.
    void ExpectShownOnTheDisplay(const Window& window, const Rectangle& frame, const std::string& path)
    {
        // Ends the walk for the whole subtree, so pages of tabs that are not open are left out
        // until their turn comes.
        if (!window.IsVisible())
            return;
        const Rectangle& area = window.GetArea();
        // The frame is 768 high from the display's top, so its foot lies 48 below the display's at
        // 720. A window with exactly that area is let off, but its children are still visited, as
        // are those of a window without a size.
        if (area.GetWidth() > 0 && area.GetHeight() > 0 && area != frame)
        {
            EXPECT_GE(area.left, display.left) << path;
            EXPECT_GE(area.top, display.top) << path;
            EXPECT_LE(area.right, display.right) << path;
            EXPECT_LE(area.bottom, display.bottom) << path;
        }
        for (const Window* child : window.GetChildren())
            ExpectShownOnTheDisplay(*child, frame, path + "/" + ToUtf8(child->GetName()));
    }
};

TEST_F(InGameScreenAreasTest, EveryPageOfEveryScreenLiesOnTheDisplay)
{
    HUD& hud = HUD::Get();
    struct Screen
    {
        const char* what;
        std::function<void()> open;
        // The lookups are functions because they must run after the screen is opened, not while
        // the table is built.
        std::function<FrontEndScreen*()> find;
        // Called once the screen is known to be there, since these lambdas dereference the pointer
        // unchecked. Their return type is spelled out because a lambda would otherwise deduce a
        // value and try to copy the tab window.
        std::function<TabWindow&()> tabs;
    };
    const Screen screens[] = {
        {"research", [&] { hud.OpenScreen(InGameScreenId::Research, ResearchField::Combat); },
         [&] { return hud.GetScreen<ResearchScreen>(); },
         [&]() -> TabWindow& { return hud.GetScreen<ResearchScreen>()->GetTabWindow(); }},
        {"players", [&] { hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(0)); },
         [&] { return hud.GetScreen<PlayerScreen>(); },
         [&]() -> TabWindow& { return hud.GetScreen<PlayerScreen>()->GetTabWindow(); }},
        {"factions", [&] { hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Market); },
         [&] { return hud.GetScreen<NPCScreen>(); },
         [&]() -> TabWindow& { return hud.GetScreen<NPCScreen>()->GetTabWindow(); }},
        {"escape menu", [&] { hud.OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::QuitGame); },
         [&] { return hud.GetScreen<EscapeMenuScreen>(); },
         [&]() -> TabWindow& { return hud.GetScreen<EscapeMenuScreen>()->GetTabWindow(); }},
    };
    for (const Screen& screen : screens)
    {
        screen.open();
        RunFrame();
        const FrontEndScreen* shown = screen.find();
        ASSERT_TRUE(shown && shown->IsVisibleInTree()) << screen.what;
        TabWindow& tabs = screen.tabs();
        // A screen with fewer tabs would let the loop below pass without ever changing the page.
        ASSERT_GE(tabs.GetTabCount(), 2) << screen.what;
        for (int tab = 0; tab < tabs.GetTabCount(); ++tab)
        {
            // The frames let the newly opened page be laid out before its areas are read.
            tabs.OpenTab(tab);
            RunFrames(2);
            ExpectShownOnTheDisplay(*shown, shown->GetArea(), std::string(screen.what) + " " + std::to_string(tab));
        }
        hud.CloseScreens(true);
        RunFrame();
    }
}

/// The local player's first ship of war.
Entity* FindOwnCombatShip(Galaxy& galaxy)
{
    // Takes the first match in the galaxy's own order and returns null if there is none, which the
    // caller has to check. Entities that cannot be owned give a null interface and are passed
    // over.
    for (Entity* entity : galaxy.GetSpatialEntities())
    {
        const IPlayerOwned* owned = entity->GetIPlayerOwned();
        if (owned && owned->GetPlayerIndex() == 0 && IsCombatShip(*entity))
            return entity;
    }
    return nullptr;
}

TEST_F(InGameScreenAreasTest, AnOpenScreenHidesTheGalaxyBehindItFromTheCursorsHoverAndClicks)
{
    HUD& hud = HUD::Get();
    const DetailedInfoCardWindow& card = DetailedInfoCardWindow::Get();
    Entity* ship = FindOwnCombatShip(GetGalaxy());
    ASSERT_NE(ship, nullptr);
    struct Case
    {
        const char* what;
        std::function<void()> open;
        // The point must meet both conditions: off the home, the check before opening fails, and
        // on a control of the page, the click would test that control instead.
        Point point; ///< On the home, where the page shows nothing that answers the cursor.
    };
    // The camera looks at the home, drawn some 200 pixels across in the middle of the display.
    const Case cases[] = {
        {"a rival's page", [&] { hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(1)); }, {550, 400}},
        {"the market", [&] { hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Market); }, {640, 440}},
        {"the pirates", [&] { hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates); }, {640, 360}},
        {"research", [&] { hud.OpenScreen(InGameScreenId::Research, ResearchField::Combat); }, {640, 360}},
        {"the game menu", [&] { hud.OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::QuitGame); }, {640, 360}},
    };
    for (const Case& test : cases)
    {
        // The screen of the case before is closed first, as it would hide the home from the check
        // that follows.
        hud.CloseScreens(true);
        // The ship is selected so that a click that reached the galaxy would show, by selecting
        // the home in its place or beside it.
        Selection::Get().SelectOnly(ship);
        MoveCursor(test.point);
        // This is the counter-check: the card shows the home at this point without a screen, so
        // its absence later is due to the screen.
        ASSERT_TRUE(card.IsVisible() && card.GetSubject().GetEntity() == GetHome())
            << test.what << ": the home lies there";

        test.open();
        RunFrame();
        // The cursor is moved to the same point again, so that the hover is worked out anew with
        // the screen open.
        MoveCursor(test.point);
        EXPECT_FALSE(card.IsVisible()) << test.what;
        Click(test.point);
        // Both halves are needed: the first fails if the click replaced or cleared the selection,
        // the second if it added the home to it.
        EXPECT_TRUE(Selection::Get().IsSelected(*ship) && !Selection::Get().IsSelected(*GetHome())) << test.what;
    }
}

} // namespace
} // namespace Velk
