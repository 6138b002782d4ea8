#pragma once

#include <vector>

namespace Velk
{

class Game;
class GameProgramReport;
class IPlayer;

/// A line every so many ticks, unless the options say otherwise.
constexpr int ticksPerProgressLine = 1000;

/// The lobby players who are still playing.
int CountPlayersLeft(Game& game);

/// The lobby players who have won, in slot order.
std::vector<const IPlayer*> FindWinners(Game& game);

/// The tick, game time, players left, checksum and each player's line of the report.
void PrintProgress(Game& game, const GameProgramReport& report);

/// After each frame: the game events and results that the frame told.
void PrintToldLines(GameProgramReport& report);

/// Who won, or that nobody has.
void PrintWinners(Game& game);

/// How many ticks a game ran in the program, and in how many seconds of real time.
struct PlayedTicks
{
    int ticks = 0;
    double seconds = 0.0;
};

/// The end of a game: the table of its players, who won, and how fast it ran.
void PrintEndOfGame(Game& game, const GameProgramReport& report, const PlayedTicks& played);

} // namespace Velk
