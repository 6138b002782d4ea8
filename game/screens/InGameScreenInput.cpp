/*
 * Answers input questions for screens by finding the HUD anew on each call, so that no pointer to
 * it is kept.
 */
#include "game/screens/InGameScreenInput.h"

#include "engine/ui/windows/input/KeyEvent.h"
#include "game/hud/chat/ChatWindow.h"
#include "game/hud/market/QuickMarketWindow.h"
#include "game/hud/root/HUD.h"

namespace Velk
{

bool OpenChatEntryOnEnter(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter)
        return false;
    const HUD* hud = HUD::Find();
    if (ChatWindow* chat = hud ? hud->GetChatWindow() : nullptr)
        chat->OpenTextEntry();
    // The key counts as taken even when there is no chat window to open.
    return true;
}

bool IsInsideQuickMarketWindow(Point point)
{
    const HUD* hud = HUD::Find();
    const QuickMarketWindow* quick = hud ? hud->GetQuickMarketWindow() : nullptr;
    return quick && quick->GetArea().ContainsStrictly(point);
}

} // namespace Velk
