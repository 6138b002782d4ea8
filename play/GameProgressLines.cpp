/*
 * Prints the lines of a game run: progress while it lasts, events and results as they come, and a
 * closing account. It reads the game directly for counts and winners and takes the rest from the
 * report. PrintToldLines empties the report's events and lets it note defeat ticks, so it has to
 * run after the last frame and before PrintEndOfGame for the table to show those ticks.
 */
#include "play/GameProgressLines.h"

#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "play/GameProgramReport.h"
#include "play/ProgramOutput.h"

#include <cstdint>
#include <string>

namespace Velk
{

int CountPlayersLeft(Game& game)
{
    int count = 0;
    for (int index = 0; index < normalPlayerCount; ++index)
        count += game.GetGalaxy().IsPlayerStillPlaying(index) ? 1 : 0;
    return count;
}

// In slot order, and possibly several, since each player with a won status is included. The
// pointers are borrowed from the game's entities.
std::vector<const IPlayer*> FindWinners(Game& game)
{
    std::vector<const IPlayer*> winners;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* player = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(index);
        if (player && player->GetIPlayer()->GetVictoryStatus() == PlayerVictoryStatus::Won)
            winners.push_back(player->GetIPlayer());
    }
    return winners;
}

void PrintProgress(Game& game, const GameProgramReport& report)
{
    const GameClock& clock = GameClock::Get();
    const std::uint32_t checkSum = game.GetSyncMonitor().GetCheckSum();
    // A game that sums nothing has no checksum to show.
    const std::string checkSumText = checkSum == 0 ? "" : ", checksum " + std::to_string(checkSum);
    PrintLine(ToUtf8(Format("tick %d, %.2f s of game time, %s left", clock.GetTick(), clock.GetGameTime(),
                            CountOf(CountPlayersLeft(game), "player"))) +
              checkSumText + report.FormatPlayers());
}

// Events come before results, so what happened in a frame precedes the defeats and victories it
// led to.
void PrintToldLines(GameProgramReport& report)
{
    for (const std::string& event : report.TakeEvents())
        PrintLine(event);
    for (const std::string& result : report.TakeResults())
        PrintLine(result);
}

void PrintWinners(Game& game)
{
    const std::vector<const IPlayer*> winners = FindWinners(game);
    if (winners.empty())
        PrintLine("No side has won");
    for (const IPlayer* winner : winners)
        PrintLine(ToUtf8(Format("Player %d, %s, has won", winner->GetIndex(), winner->GetName())));
}

void PrintEndOfGame(Game& game, const GameProgramReport& report, const PlayedTicks& played)
{
    for (const std::string& row : report.FormatSummary())
        PrintLine(row);
    PrintWinners(game);
    // Explains an end brought about by the limit on entity numbers, which the lines about winners
    // would not reveal.
    if (!game.GetGalaxy().HasIdentifiersToPlayOn())
        PrintLine(ToUtf8(Format("The game ends at tick %d, where it has numbered %d entities: a game numbers up to %d.",
                                GameClock::Get().GetTick(), game.GetGalaxy().GetNextEntityID(),
                                Galaxy::lastPlayedNextEntityID)));
    // The cast avoids integer division: 3000 ticks in 1.5 s give 2000 per second. A run of zero
    // measured seconds shows 0 rather than dividing by zero.
    PrintLine(ToUtf8(Format("%s in %.3f s: %.0f ticks per second", CountOf(played.ticks, "tick"), played.seconds,
                            played.seconds > 0.0 ? double(played.ticks) / played.seconds : 0.0)));
}

} // namespace Velk
