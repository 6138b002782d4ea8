#pragma once

#include "game/screens/FrontEndScreen.h"
#include "game/screens/InGameScreenHost.h"
#include "game/screens/InGameScreenId.h"

namespace Velk
{

/// A full-screen screen that the HUD opens over a running game. Each registers with the HUD by its id, with the
/// actions that toggle it; the HUD keeps at most one of them open, and tells each of them what changes in the game
/// through the hooks below.
class InGameScreen : public FrontEndScreen
{
public:
    using FrontEndScreen::FrontEndScreen;

    /// Turns to the page; a kept page, or one that the screen does not show, leaves it as it is.
    virtual void SelectPage(InGameScreenPage page) = 0;

    /// Whether a toggle that asks for the page closes the screen while it is open, rather than turning it to the
    /// page: a toggle that keeps the page, or asks for the one shown.
    virtual bool IsShowingPage(InGameScreenPage page) const = 0;

    /// The players changed: the local player is another, or the players are gone. The HUD tells it too once the
    /// game's windows are made.
    virtual void OnPlayersChanged() {}

    /// A game with a local player starts.
    virtual void OnNewGame() {}

    /// A playback now shows another player's view, which the screen shows as that player's.
    virtual void OnFollowedPlayerChanged() {}

    /// Borrowed; null for the inert host. The HUD sets itself once it has made the screen.
    void SetHost(InGameScreenHost* newHost) { host = newHost ? newHost : &inertHost; }

protected:
    // What the screens that leave the game running share of their input.

    /// A release of the cursor outside the open screen closes it, unless it lies inside the quick market window.
    void CloseOnCursorUpOutside(Point point);
    /// A key that none of the screen's windows took: the accept key opens the chat's entry, as it does over the game;
    /// true when the key was taken.
    bool OpenChatEntryOnEnter(const KeyEvent& event);

private:
    InGameScreenHost inertHost;
    InGameScreenHost* host = &inertHost;
};

} // namespace Velk
