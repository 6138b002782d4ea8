#pragma once

#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <array>
#include <string>
#include <vector>

namespace Velk
{

class Game;

/// What the game program tells of the game that it runs: the tick and game time of each line, a compact line of
/// every player still playing, each defeat and victory at its tick in the words that the game tells its players, and
/// at the end a table of every seated player from the statistics that the game keeps.
class GameProgramReport
{
public:
    /// Borrowed; the game is running.
    explicit GameProgramReport(Game& game);

    /// "tick 1200 (12.00 s)": when a line of the running game is told.
    static std::string FormatWhen(int tick);

    /// After each frame: a line for each player whose result the frame decided.
    std::vector<std::string> TakeResults();

    /// After each frame: a line for each game event that the local player's lists took in the frame, oldest first.
    std::vector<std::string> TakeEvents();

    /// For each player still playing, "; SLOT: " and its planets, ships, supply used of its maximum and credits.
    std::string FormatPlayers() const;

    /// A heading and a row for each seated player: team, race, who plays it, the tick of its defeat, and from the
    /// game's statistics its planets, ships built and lost, research levels done and resources earned.
    std::vector<std::string> FormatSummary() const;

private:
    Game& game;
    std::array<PlayerVictoryStatus, normalPlayerCount> told{};
    std::array<int, normalPlayerCount> defeatTicks{};
    int nextEventInstance = 0; ///< The first instance of the game events that are not told yet.
};

} // namespace Velk
