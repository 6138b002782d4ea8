#pragma once

#include "engine/core/HostWindowEvents.h"
#include "game/hud/PresentationSaves.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/TestGameNetwork.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace Velk
{

/// A game over the game's data on headless devices, played by a script of a user's keys, buttons and cursor moves,
/// frame by frame. A frame is the game's own: the host window's events, the game's update and then its drawing of the
/// galaxy view, which polls the devices and hands what they report to the user interface that the test gives the
/// drawing. Its saved games hold the presentation's parts, as the game program's do.
class ScriptedGame : public EngineTest
{
protected:
    /// The game's window has the size of the client area. `changeData` may rewrite the working folder's copy of the
    /// game's data before the game loads it.
    explicit ScriptedGame(Size screenSize = ScriptedWindow::initialClientSize,
                          const std::function<void()>& changeData = {});
    ~ScriptedGame() override;

    /// A new game on "Crossing" from the seed: the local user in slot 0 against one computer player of another team.
    void StartGame(int seed, PlayerAIDifficulty difficulty = PlayerAIDifficulty::Easy);
    /// What that game starts from, for a test to change before it starts the game.
    static GameStart MakeGameStart(int seed, PlayerAIDifficulty difficulty = PlayerAIDifficulty::Easy);
    void StartGame(const GameStart& start);

    Game& GetGame() { return *game; }
    GalaxyView& GetView() { return *view; }
    Galaxy& GetGalaxy() { return game->GetGalaxy(); }

    /// As the game program loads a saved game of the user: the running game ends and the saved one starts.
    bool LoadSavedGame(StringView name);

    /// As the next run of the game program over the same folders: the game ends, the engine exits and starts again,
    /// and a new game object is made over it. The settings are the new run's.
    void RestartProgram();

    void RunFrame();
    void RunFrames(int count);

    /// Frames, each followed by `eachFrame`, until the game reaches the tick; then the galaxy's full checksum.
    std::uint32_t RunFramesUntilTick(int tick, const std::function<void()>& eachFrame);

    // What the user does. Each works the devices and then runs a frame.

    void PressKey(Key key);
    void ReleaseKey(Key key);

    /// Press and release, each in a frame of its own, with the modifiers held from before the press to after the
    /// release: TapKey(Key::Digit1, {Key::LeftControl}).
    void TapKey(Key key, std::initializer_list<Key> modifiers = {});

    /// In pixels of the window's client area.
    void MoveCursor(Point position);
    void PressButton(MouseButton button = MouseButton::Left);
    void ReleaseButton(MouseButton button = MouseButton::Left);

    /// Moves there first.
    void Click(Point position, MouseButton button = MouseButton::Left);

    /// Presses at one point, moves to the other in a frame of its own and releases there.
    void Drag(Point from, Point to, MouseButton button = MouseButton::Left);
    /// Moves to one point in a frame, then presses there, moves to the other and releases there within the next
    /// frame, as a fast hand does at a low frame rate.
    void DragWithinFrame(Point from, Point to, MouseButton button = MouseButton::Left);
    void TurnWheel(float notches);

    HeadlessDevices devices;
    KeptGameNotices notices;
    TestGameNetwork network;

private:
    void MakeGame();
    void DestroyGame();

    Size screenSize;
    GameFrontEnd frontEnd;
    PresentationSaves saves;
    HostWindowEvents windowEvents;
    std::unique_ptr<Game> game;
    std::unique_ptr<GalaxyView> view;
};

} // namespace Velk
