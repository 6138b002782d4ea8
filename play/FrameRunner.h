#pragma once

namespace Velk
{

class Game;
class MainLoop;

/// Runs the game's frames: headless, each an update of the game; in a window, a pass of the engine's main loop, which
/// also takes the devices' input, plays the sound and draws the frame.
class FrameRunner
{
public:
    /// Both borrowed; no main loop for a headless game.
    FrameRunner(Game& game, MainLoop* mainLoop) : game(game), mainLoop(mainLoop) {}

    void RunFrame();

    /// The player has closed the window.
    bool IsClosed() const;

    /// Each frame is drawn in the main loop's pass.
    bool IsDrawn() const { return mainLoop != nullptr; }

private:
    Game& game;
    MainLoop* mainLoop;
};

} // namespace Velk
