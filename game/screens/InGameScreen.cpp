/*
 * Handles input through the host, which needs no null check because SetHost replaces null with the
 * inert host.
 */
#include "game/screens/InGameScreen.h"

#include "engine/ui/windows/input/KeyEvent.h"

namespace Velk
{

void InGameScreen::CloseOnCursorUpOutside(Point point)
{
    // A hidden screen ignores the release.
    if (IsVisible() && !GetArea().ContainsStrictly(point) && !host->IsInsideQuickMarketWindow(point))
        Hide();
}

bool InGameScreen::OpenChatEntryOnEnter(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter)
        return false;
    host->OpenChatEntry();
    return true;
}

} // namespace Velk
