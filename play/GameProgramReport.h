#pragma once

#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/session/events/GameEventListener.h"

#include <array>
#include <string>
#include <vector>

namespace Velk
{

class Game;

/// What the game program tells of the game that it runs: the tick and game time of each line, a compact line of
/// every player still playing, each defeat and victory at its tick in the words that the game tells its players, the
/// game events of the local player or of every player, and at the end a table of every seated player from the
/// statistics that the game keeps.
class GameProgramReport final : public GameEventListener
{
public:
    /// Borrowed; the game is running. It listens to the game's events while it lasts: the local player's, or with
    /// `isEveryPlayerHeard` every seated player's, each line then naming the player.
    explicit GameProgramReport(Game& game, bool isEveryPlayerHeard = false);
    ~GameProgramReport() override;

    GameProgramReport(const GameProgramReport&) = delete;
    GameProgramReport& operator=(const GameProgramReport&) = delete;

    /// "tick 1200 (12.00 s)": when a line of the running game is told.
    static std::string FormatWhen(int tick);

    /// After each frame: a line for each player whose result the frame decided.
    std::vector<std::string> TakeResults();

    /// After each frame: a line for each game event told in the frame, oldest first.
    std::vector<std::string> TakeEvents();

    bool HearsEveryPlayer() const override { return isEveryPlayerHeard; }
    void OnGameEventTold(int playerIndex, const GameEvent& event) override;

    /// For each player still playing, "; SLOT: " and its planets, ships, supply used of its maximum and credits.
    std::string FormatPlayers() const;

    /// A heading and a row for each seated player: team, race, who plays it, the tick of its defeat, and from the
    /// game's statistics its planets, ships built and lost, research levels done and resources earned.
    std::vector<std::string> FormatSummary() const;

private:
    Game& game;
    std::array<PlayerVictoryStatus, normalPlayerCount> told{};
    std::array<int, normalPlayerCount> defeatTicks{};
    const bool isEveryPlayerHeard;
    std::vector<std::string> events; ///< Told since they were last taken.
};

} // namespace Velk
