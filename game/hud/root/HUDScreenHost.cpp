/*
 * Reaches the chat and quick market windows for the in-game screens through the borrowed HUD;
 * without the window, a request does nothing or answers false.
 */
#include "game/hud/root/HUDScreenHost.h"

#include "game/hud/chat/ChatWindow.h"
#include "game/hud/market/QuickMarketWindow.h"
#include "game/hud/root/HUD.h"

namespace Velk
{

void HUDScreenHost::OpenChatEntry()
{
    if (ChatWindow* chat = hud.GetWindow<ChatWindow>())
        chat->OpenTextEntry();
}

bool HUDScreenHost::IsInsideQuickMarketWindow(Point point) const
{
    const QuickMarketWindow* quick = hud.GetWindow<QuickMarketWindow>();
    return quick && quick->GetArea().ContainsStrictly(point);
}

} // namespace Velk
