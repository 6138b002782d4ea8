#pragma once

#include "play/GameProgramReport.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class Game;
struct GameProgramOptions;

/// The lines of a game started from the front end, as those of a game that the options start: its progress, and at
/// its end, however it ends, the table of its players, who won and how fast it ran.
class FrontEndGameProgress
{
public:
    /// The game is borrowed.
    FrontEndGameProgress(const GameProgramOptions& options, Game& game);

    /// Before each frame.
    void BeforeFrame();

    /// After each frame: a line when a game has started, and at every so many ticks.
    void AfterFrame();

    /// As the game ends, while its galaxy still holds its players.
    void OnGameEnding();

private:
    Game& game;
    const int ticksPerLine;
    const bool areAllEventsTold;
    int tickBefore = 0;
    int firstTick = 0;
    int printedTick = 0;
    std::int64_t startCounter = 0;
    std::optional<GameProgramReport> report;
};

} // namespace Velk
