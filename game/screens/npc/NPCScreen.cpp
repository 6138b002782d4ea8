/*
 * Joins the market and pirate tabs in one tab window and translates between pages and tabs in both
 * directions. Selecting a page opens the tab that holds it, and asking for the open page compares
 * the tab window's current content with each tab's address. Each opening of the screen hands the
 * bounty lines their players again.
 */
#include "game/screens/npc/NPCScreen.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

NPCScreen::NPCScreen(const Galaxy& galaxy) : InGameScreen(windowDefName), pirateTab(galaxy), marketTab(galaxy)
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
    AddChild(tabWindow);
    tabWindow.AddTab(&marketTab);
    tabWindow.AddTab(&pirateTab);
    UseDefinition(*this, windowDefName);
}

NPCScreen::~NPCScreen()
{
    // Both tabs are declared after tabWindow, so they are destroyed before it. Taking them out
    // here keeps it from holding tabs that are gone.
    tabWindow.RemoveAllTabs();
    RemoveAllChildren();
}

void NPCScreen::Describe(Fields& fields)
{
    fields("tabWindow", tabWindow);
    fields("pirateContentWindow", pirateTab);
    fields("marketContentWindow", marketTab);
}

void NPCScreen::OnScreenOpened()
{
    pirateTab.GetBountyWindow().AssignPlayers();
}

void NPCScreen::SelectPage(NPCScreenPage page)
{
    if (page == NPCScreenPage::Pirates)
        tabWindow.SelectTabByContent(pirateTab);
    else if (page == NPCScreenPage::Market)
        tabWindow.SelectTabByContent(marketTab);
}

// With the market open, Market gives true and Pirates false. Invalid gives true, since HoldsPage
// refuses it.
bool NPCScreen::IsShowingPage(InGameScreenPage page) const
{
    const auto asked = page.As<NPCScreenPage>();
    return page.IsKept() || asked == GetOpenTabKind() || !HoldsPage(asked);
}

NPCScreenPage NPCScreen::GetOpenTabKind() const
{
    const TabContentWindow* open = tabWindow.GetCurrentContent();
    if (open == &pirateTab)
        return NPCScreenPage::Pirates;
    if (open == &marketTab)
        return NPCScreenPage::Market;
    return NPCScreenPage::Invalid;
}

void NPCScreen::OnCursorUpAnywhere(Point point, CursorButton /*button*/)
{
    CloseOnCursorUpOutside(point);
}

bool NPCScreen::OnUnclaimedKeyEvent(const KeyEvent& event)
{
    return OpenChatEntryOnEnter(event);
}

void NPCScreen::Render(Point /*cursor*/)
{
    RenderFrameOverDisplay();
}

} // namespace Velk
