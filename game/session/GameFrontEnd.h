#pragma once

namespace Velk
{

class DebugTextRender;
class Galaxy;
class InputListener;

/// The front end's screens, which the game shows between games.
class GameFrontEnd
{
public:
    virtual ~GameFrontEnd() = default;

    /// While a screen is open, frames update the front end and run no tick.
    virtual bool IsShowingScreen() const { return false; }

    /// Whether a host takes new players now. Players join from the lobby, so only while a screen is open; a game with
    /// no screens to show, which hosts from its options, takes them until its game runs.
    virtual bool AcceptsJoins(bool isGameRunning) const { return !isGameRunning; }
    virtual void Update() {}

    /// The escape menu's tab that tells the player that the game waits for the others.
    virtual void ShowWaitingForPlayers(bool /*isShown*/) {}

    /// In every drawn frame, before the scene is drawn.
    virtual void UpdateBeforeDrawing() {}

    /// What hears the keys and buttons while the key bindings wait for the next one to bind, in place of the cursor
    /// and the game's interface; null the rest of the time.
    virtual InputListener* FindRebindingListener() { return nullptr; }

    /// The galaxy that a shown screen draws behind it; null for the game's own.
    virtual Galaxy* GetScreenGalaxy() { return nullptr; }

    /// The developer overlay's page of the screens: which one shows, which one is pending and how far the fade is.
    virtual void PrintDebugText(DebugTextRender& /*page*/) const {}

    /// A game is about to start: the screen that is open closes.
    virtual void CloseCurrentScreen() {}

    /// The lobby's start command began a game with a local player, and the interface has chosen its first selection:
    /// the HUD is shown.
    virtual void OnGameStarted(Galaxy& /*galaxy*/, bool /*isNewGame*/) {}

    /// The active player is of another race: the HUD's lists of the race empty and hide, the full-screen screens,
    /// the escape menu and the tutorial window close, the bottom bar and an open management panel are built afresh,
    /// and the research screen and the player screen's tabs follow.
    virtual void OnActivePlayerRaceChanged() {}
};

} // namespace Velk
