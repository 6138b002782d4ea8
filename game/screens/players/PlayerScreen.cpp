#include "game/screens/players/PlayerScreen.h"

namespace Velk
{

PlayerScreen::PlayerScreen() : FrontEndScreen(u"PlayerScreen")
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
}

void PlayerScreen::Refresh(int playerIndex)
{
    if (playerIndex != noPlayer)
        shownPlayerIndex = playerIndex;
}

void PlayerScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
