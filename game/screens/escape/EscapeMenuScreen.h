#pragma once

#include "game/screens/FrontEndScreen.h"
#include "game/screens/escape/EscapeMenuTab.h"

namespace Velk
{

class LockstepPacer;

/// The in-game menu over a running game, which the HUD opens on a tab and closes. While it is open a game that runs
/// without a connection stands still: a connected game runs on, under the network game's own pause.
class EscapeMenuScreen final : public FrontEndScreen
{
public:
    EscapeMenuScreen();

    /// Borrowed; null for none. The pacer whose ticks the open menu holds.
    void SetLockstep(LockstepPacer* newLockstep);

    /// Any other value leaves the tab as it is.
    void SelectTab(EscapeMenuTab tab);
    EscapeMenuTab GetCurrentTab() const { return currentTab; }

    /// While it shows a tab on which the player types a file's name: keys then type, and move no camera.
    bool IsFileTabOpen() const;

    /// Opened by the game for a network game that stopped receiving ticks; cleared whenever the menu closes, so that
    /// the game does not close a menu that the player has opened again since.
    void SetOpenedForNetworkWait(bool isOpened) { openedForNetworkWait = isOpened; }
    bool IsOpenedForNetworkWait() const { return openedForNetworkWait; }

    void OnScreenOpened() override;
    void OnScreenClosed() override;

private:
    void Render(Point cursor) override;

    LockstepPacer* lockstep = nullptr;
    EscapeMenuTab currentTab = EscapeMenuTab::QuitGame;
    bool openedForNetworkWait = false;
};

} // namespace Velk
