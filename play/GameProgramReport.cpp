/*
 * Turns the state of a running game into lines of text, which it returns rather than prints. Game
 * events are pushed in through the listener and wait in a buffer until taken, while results are
 * found by polling: each player's victory status is compared with the one last told. Results need
 * taking after each frame, because their tick is read from the clock at the time of the call. The
 * defeat ticks noted on the way are used again by the closing table.
 */
#include "play/GameProgramReport.h"

#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/session/events/GameEventSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Velk
{
namespace
{

/// The game time that a line tells of a tick, as the game tells it.
constexpr double secondsPerTick = 1.0 / GameClock::ticksPerSecond;

// Null when the index has no player entity, so callers test the result before use.
const IPlayer* FindPlayer(Game& game, int index)
{
    Entity* player = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(index);
    return player ? player->GetIPlayer() : nullptr;
}

const PlayerSetupSlot& GetSlot(Game& game, int index)
{
    return game.GetGalaxy().GetPlayerSystem().GetCurrentSetup().slots[index];
}

// FormatSummary dereferences FindPlayer without a test of its own and relies on the first half of
// this condition.
bool IsSeated(Game& game, int index)
{
    return FindPlayer(game, index) && game.GetGalaxy().GetPlayerSystem().GetCurrentSetup().IsSlotOccupied(index);
}

// Adds two aggregate counts, so anything counted under neither is left out. The same sum serves
// the current, built and lost arrays.
int CountShips(const PlayerEntityCounts::PlayerEntityCountTypeArray& counts)
{
    return counts[StatCountType::AllFrigates] + counts[StatCountType::AllCapitalShips];
}

// The statistics are floats: 3, 2, 0 and 1 upgrades add up to 6.0 and return 6.
int CountResearchLevels(const IPlayer& player)
{
    const PlayerMiscStats& stats = player.GetStats().GetMiscStats();
    float levels = 0.0f;
    for (const PlayerMiscStat stat :
         {PlayerMiscStat::CombatResearchUpgradesDone, PlayerMiscStat::NonCombatResearchUpgradesDone,
          PlayerMiscStat::ArtifactResearchUpgradesDone, PlayerMiscStat::FleetResearchUpgradesDone})
        levels += stats.Get(stat);
    return int(levels);
}

/// Who plays the slot: "human", or the computer's difficulty in lower case.
std::string DescribePlayedBy(const PlayerSetupSlot& slot)
{
    if (slot.status == PlayerSetupSlotStatus::Human)
        return "human";
    // A copy, because the letters are changed in place. The cast to unsigned char below matters,
    // as tolower is undefined for negative char values.
    std::string difficulty(EnumName(slot.aiDifficulty));
    for (char& letter : difficulty)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return difficulty;
}

// The values pass through C variadic arguments, so each must be a plain type that matches its
// specifier: callers pass c_str() for text and cast to double for %f. A row longer than 255
// characters is cut, not overrun.
std::string FormatRow(const char* format, auto... values)
{
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

} // namespace

GameProgramReport::GameProgramReport(Game& game, bool isEveryPlayerHeard)
    : game(game), isEveryPlayerHeard(isEveryPlayerHeard)
{
    // -1 stands for no defeat noted, as 0 could be a tick.
    defeatTicks.fill(-1);
    // Statuses already reached at the start count as told, so TakeResults reports only later
    // changes.
    for (int index = 0; index < normalPlayerCount; ++index)
        if (const IPlayer* player = FindPlayer(game, index))
            told[index] = player->GetVictoryStatus();
    game.GetGameEvents().SetListener(this);
}

GameProgramReport::~GameProgramReport()
{
    // Events must not reach a destroyed report. This clears the listener whichever one is set, so
    // a second report on the same game would be silenced too.
    game.GetGameEvents().SetListener(nullptr);
}

std::string GameProgramReport::FormatWhen(int tick)
{
    return FormatRow("tick %d (%.2f s)", tick, tick * secondsPerTick);
}

std::vector<std::string> GameProgramReport::TakeResults()
{
    // The victory check ran within the last tick of the frame, and tells the defeats before the victories.
    const int tick = GameClock::Get().GetTick() - 1;
    std::vector<std::string> lines;
    for (const PlayerVictoryStatus result : {PlayerVictoryStatus::Lost, PlayerVictoryStatus::Won})
    {
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            const IPlayer* player = FindPlayer(game, index);
            // The last test keeps a result from being told again on every later frame.
            if (!player || player->GetVictoryStatus() != result || told[index] == result)
                continue;
            told[index] = result;
            if (result == PlayerVictoryStatus::Lost)
                defeatTicks[index] = tick;
            const StringView format = StringSystem::Get().GetString(result == PlayerVictoryStatus::Lost
                                                                        ? u"IDS_GALAXYSKIRMISH_PLAYERHASBEENDEFEATED"
                                                                        : u"IDS_GALAXYSKIRMISH_PLAYERHASWON");
            lines.push_back(FormatWhen(tick) + ": " + ToUtf8(Format(format, player->GetName())));
        }
    }
    return lines;
}

// The exchange leaves the buffer empty, so each event is handed out once.
std::vector<std::string> GameProgramReport::TakeEvents()
{
    return std::exchange(events, {});
}

void GameProgramReport::OnGameEventTold(int playerIndex, const GameEvent& event)
{
    // Recovers the tick from the event's time in seconds. Division can land just under a whole
    // number, such as 1199.9999 for tick 1200, which truncation would turn into 1199, hence the
    // rounding.
    std::string line = FormatWhen(int(std::lround(event.gameTime / secondsPerTick))) + ": ";
    if (isEveryPlayerHeard)
    {
        // An index without a player still gets a label, such as "Player 3".
        const IPlayer* player = FindPlayer(game, playerIndex);
        line += (player ? ToUtf8(player->GetName()) : "Player " + std::to_string(playerIndex)) + ": ";
    }
    events.push_back(line + ToUtf8(event.contextString.View()));
}

// Each part opens with "; " because the text is appended to a progress line. It is empty when
// nobody is still playing.
std::string GameProgramReport::FormatPlayers() const
{
    std::string players;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const IPlayer* player = FindPlayer(game, index);
        if (!player || !game.GetGalaxy().IsPlayerStillPlaying(index))
            continue;
        const PlayerEconomy& economy = player->GetEconomy();
        const PlayerEconomyShipSlots& supply = economy.GetShipSlots();
        players += FormatRow(
            "; %d: %d planets, %d ships, supply %.0f/%.0f, %.0f credits", index, player->GetOwnedPlanets().GetCount(),
            CountShips(player->GetStats().GetEntityCounts().current), double(supply.GetUsedSupplySlots(false)),
            double(supply.maxSupplySlots), double(economy.GetResource(ResourceType::Credits)));
    }
    return players;
}

std::vector<std::string> GameProgramReport::FormatSummary() const
{
    std::vector<std::string> lines = {
        "player  name              team  race          played by  defeated  planets  built  lost  research  "
        "credits earned  metal earned  crystal earned"};
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        if (!IsSeated(game, index))
            continue;
        const IPlayer& player = *FindPlayer(game, index);
        const PlayerSetupSlot& slot = GetSlot(game, index);
        const PlayerEntityCounts& counts = player.GetStats().GetEntityCounts();
        const ResourceChangeTotals& totals = player.GetStats().GetResourceChangeTotals();
        // A tick appears only if TakeResults saw the defeat: 1200 gives "1200". A player who has
        // lost without that, for instance before the report began, gets "yes", and the others "-".
        const std::string defeated = defeatTicks[index] >= 0 ? std::to_string(defeatTicks[index])
                                     : player.HasLost()      ? "yes"
                                                             : "-";
        // The widths repeat those of the heading, so the two change together. The temporary
        // strings behind c_str() live until the full expression ends, after FormatRow has copied
        // their text.
        lines.push_back(FormatRow(
            "%-6d  %-16.16s  %4d  %-12.12s  %-9s  %8s  %7d  %5d  %4d  %8d  %14.0f  %12.0f  %14.0f", index,
            ToUtf8(player.GetName()).c_str(), slot.teamIndex, ToUtf8(slot.actualRace.GetName()).c_str(),
            DescribePlayedBy(slot).c_str(), defeated.c_str(), player.GetOwnedPlanets().GetCount(),
            CountShips(counts.built), CountShips(counts.lost), CountResearchLevels(player),
            double(totals.GetTotalGained(ResourceType::Credits)), double(totals.GetTotalGained(ResourceType::Metal)),
            double(totals.GetTotalGained(ResourceType::Crystal))));
    }
    return lines;
}

} // namespace Velk
