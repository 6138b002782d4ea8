/*
 * Makes the tab window a child of the screen and paints the frame as the screen's own rendering.
 */
#include "game/screens/TabbedScreen.h"

namespace Velk
{

TabbedScreen::TabbedScreen(StringView windowName, FrontEnd& frontEnd, NetworkSystem& network)
    : FrontEndScreen(windowName), frontEnd(frontEnd), network(network)
{
    AddChild(tabWindow);
}

void TabbedScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
