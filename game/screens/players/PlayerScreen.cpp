/*
 * Owns one page per player and keeps the tab window in step with that list. CreatePlayerTabs
 * clears everything and builds it again from the player system, while selecting and highlighting
 * find their page by player index. The tab window gets plain pointers to pages owned here, so its
 * tabs have to go before the pages do.
 */
#include "game/screens/players/PlayerScreen.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/DetailedInfoCardWindow.h"

#include <algorithm>

namespace Velk
{

PlayerScreen::PlayerScreen(Galaxy& galaxy, CommandSystem& commands)
    : InGameScreen(windowDefName), galaxy(galaxy), commands(commands)
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
    AddChild(tabWindow);
    UseDefinition(*this, windowDefName);
}

PlayerScreen::~PlayerScreen()
{
    ClearPlayerTabs();
    // The tab window is a member and is destroyed before the base class, so it is detached here
    // while it still exists.
    RemoveAllChildren();
}

void PlayerScreen::Describe(Fields& fields)
{
    fields("tabWindow", tabWindow);
    fields("playerTabContentWindowDef", playerTabContentWindowDef);
}

void PlayerScreen::CreatePlayerTabs()
{
    // Comes before the check for a local player, so that a repeated call adds no second set and a
    // call without a local player leaves no old tabs.
    ClearPlayerTabs();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const int local = players.GetActivePlayerIndex();
    if (local == noPlayer)
        return;
    // No tab is open after the clear, so the tab window opens this first one.
    AddPage(local);
    for (int index = 0; index < maxTabCount; ++index)
    {
        // The local player already has the first tab. With local player 2 and slots 0, 1 and 2
        // occupied, the tabs run 2, 0, 1.
        if (index != local && players.IsSlotOccupied(index))
            AddPage(index);
    }
}

void PlayerScreen::AddPage(int playerIndex)
{
    if (pages.GetCount() == maxTabCount)
        return;
    pages.PushBack(std::make_unique<PlayerTabContentWindow>(galaxy, commands, playerTabContentWindowDef, playerIndex));
    tabWindow.AddTab(pages.Back().get());
}

void PlayerScreen::ClearPlayerTabs()
{
    // The open page hears that it closes before it goes, and the detailed card lets go of a page's card.
    tabWindow.RemoveAllTabs();
    DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find();
    for (const std::unique_ptr<PlayerTabContentWindow>& page : pages)
    {
        // Needs the page's info card, so it has to happen before the pages are destroyed below.
        if (card)
            card->ForgetContextCallback(page->GetInfoCard());
    }
    pages.Clear();
}

PlayerTabContentWindow* PlayerScreen::FindPage(int playerIndex) const
{
    const auto found = std::ranges::find_if(pages, [playerIndex](const std::unique_ptr<PlayerTabContentWindow>& page) {
        return page->GetPlayerIndex() == playerIndex;
    });
    return found == pages.end() ? nullptr : found->get();
}

void PlayerScreen::SelectPlayerTab(int playerIndex)
{
    if (const PlayerTabContentWindow* page = FindPage(playerIndex))
        tabWindow.SelectTabByContent(*page);
}

void PlayerScreen::HighlightPlayerTab(int playerIndex)
{
    if (PlayerTabContentWindow* page = FindPage(playerIndex))
        page->SetAttention();
}

bool PlayerScreen::HasHighlightedPlayerTab() const
{
    return std::ranges::any_of(
        pages, [](const std::unique_ptr<PlayerTabContentWindow>& page) { return page->HasAttention(); });
}

int PlayerScreen::GetShownPlayerIndex() const
{
    // The cast relies on the tabs holding no other kind of content than the pages that AddPage
    // puts there.
    const auto* page = static_cast<const PlayerTabContentWindow*>(tabWindow.GetCurrentContent());
    return page ? page->GetPlayerIndex() : noPlayer;
}

void PlayerScreen::OnCursorUpAnywhere(Point point, CursorButton /*button*/)
{
    CloseOnCursorUpOutside(point);
}

bool PlayerScreen::OnUnclaimedKeyEvent(const KeyEvent& event)
{
    return OpenChatEntryOnEnter(event);
}

void PlayerScreen::Render(Point /*cursor*/)
{
    RenderFrameOverDisplay();
}

} // namespace Velk
