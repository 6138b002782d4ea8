#include "game/screens/escape/EscapeMenuScreen.h"

#include "engine/foundation/records/Enum.h"
#include "game/session/LockstepPacer.h"

namespace Velk
{

EscapeMenuScreen::EscapeMenuScreen() : FrontEndScreen(u"EscapeMenuScreen")
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
}

void EscapeMenuScreen::SetLockstep(LockstepPacer* newLockstep)
{
    // The menu holds the ticks of the pacer that it was opened over, and of no other.
    if (IsVisible() && lockstep)
        lockstep->SetMenuOpen(false);
    lockstep = newLockstep;
    if (IsVisible() && lockstep)
        lockstep->SetMenuOpen(true);
}

void EscapeMenuScreen::SelectTab(EscapeMenuTab tab)
{
    if (IsValid(tab))
        currentTab = tab;
}

bool EscapeMenuScreen::IsFileTabOpen() const
{
    return IsVisible() && (currentTab == EscapeMenuTab::SaveGame || currentTab == EscapeMenuTab::LoadGame);
}

void EscapeMenuScreen::OnScreenOpened()
{
    if (lockstep)
        lockstep->SetMenuOpen(true);
}

void EscapeMenuScreen::OnScreenClosed()
{
    openedForNetworkWait = false;
    if (lockstep)
        lockstep->SetMenuOpen(false);
}

void EscapeMenuScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
