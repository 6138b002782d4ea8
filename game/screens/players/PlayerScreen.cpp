#include "game/screens/players/PlayerScreen.h"

#include <algorithm>

namespace Velk
{

PlayerScreen::PlayerScreen() : FrontEndScreen(u"PlayerScreen")
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
}

void PlayerScreen::Refresh(int playerIndex)
{
    if (playerIndex == noPlayer)
        return;
    // On a screen that shows, one tab closes and another opens.
    if (IsVisible())
        ClearAttention(shownPlayerIndex);
    shownPlayerIndex = playerIndex;
    if (IsVisible())
        ClearAttention(shownPlayerIndex);
}

void PlayerScreen::HighlightPlayerTab(int playerIndex)
{
    if (playerIndex >= 0 && playerIndex < normalPlayerCount)
        attention[std::size_t(playerIndex)] = true;
}

bool PlayerScreen::HasHighlightedPlayerTab() const
{
    return std::ranges::find(attention, true) != attention.end();
}

void PlayerScreen::ClearAttention(int playerIndex)
{
    if (playerIndex >= 0 && playerIndex < normalPlayerCount)
        attention[std::size_t(playerIndex)] = false;
}

void PlayerScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
