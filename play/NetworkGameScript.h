#pragma once

#include <string>

namespace Velk
{

class Game;
struct GameProgramOptions;

/// What the options have a network game's player do as it goes (chat in the lobby and in the game, pauses, a
/// divergence of the random stream), and what the program shows of it: the commands that have run.
class NetworkGameScript
{
public:
    /// Both borrowed.
    NetworkGameScript(const GameProgramOptions& options, Game& game);

    /// Before each frame.
    void BeforeFrame();

    /// After each frame: a line for each clump of commands that has run.
    void AfterFrame();

private:
    void SendChat(const std::string& text);
    void SayInLobby();
    void TogglePause(int frames);

    const GameProgramOptions& options;
    Game& game;
    int firstTick = 0;
    int lastTick = -1;
    int framesUntilUnpause = 0;
    int printedClumps = 0;
    bool hasDiverged = false;
};

} // namespace Velk
