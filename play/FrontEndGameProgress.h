#pragma once

#include "play/GameProgramReport.h"

#include <optional>

namespace Velk
{

class Game;
struct GameProgramOptions;

/// The lines of progress of a game started from the front end, as those of a game that the options start.
class FrontEndGameProgress
{
public:
    /// The game is borrowed.
    FrontEndGameProgress(const GameProgramOptions& options, Game& game);

    /// Before each frame.
    void BeforeFrame();

    /// After each frame: a line when a game has started, at every so many ticks and when the game has ended.
    void AfterFrame();

private:
    Game& game;
    const int ticksPerLine;
    const bool areAllEventsTold;
    int tickBefore = 0;
    std::optional<GameProgramReport> report;
};

} // namespace Velk
