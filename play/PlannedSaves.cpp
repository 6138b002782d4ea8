/*
 * Keeps its own copy of the planned saves and takes each out as it is made, so that what is left
 * in `waiting` at the end was never due. SaveWhenDue does the work at each call, and
 * ReportSavesNotMade reads the rest.
 */
#include "play/PlannedSaves.h"

#include "engine/foundation/text/Utf.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "play/OwnedEntityName.h"
#include "play/ProgramOutput.h"

#include <string>

namespace Velk
{

PlannedSaves::PlannedSaves(const GameProgramOptions& options, Game& game) : game(game), waiting(options.saves) {}

void PlannedSaves::SaveWhenDue()
{
    const int tick = GameClock::Get().GetTick();
    std::erase_if(waiting, [&](const PlannedSave& save) {
        if (!IsDue(save, tick))
            return false;
        // The frame waits only for the state in memory, and the file is written behind it.
        game.GetSaves().SaveGameInBackground(SavedGameKind::SaveSinglePlayer, ToUtf16(save.name), true);
        // Removes the save from the list, which is what keeps it from being made again at the next
        // tick.
        return true;
    });
}

bool PlannedSaves::IsDue(const PlannedSave& save, int tick) const
{
    // A save with a tick alone is due at exactly that tick. One that waits for an entity stays due
    // later: planned from tick 100, with the entity first owned at 140, it is made at 140.
    if (save.owned.empty())
        return tick == save.tick;
    return tick >= save.tick && game.IsGameRunning() && OwnedEntityName(game.GetGalaxy(), save.owned).FindFirst();
}

bool PlannedSaves::ReportSavesNotMade() const
{
    const int tick = GameClock::Get().GetTick();
    bool isAnyMissing = false;
    for (const PlannedSave& save : waiting)
    {
        // Saves planned by tick alone are not reported.
        if (save.owned.empty())
            continue;
        PrintError("--save-when-owned: no save " + save.name + ": the local player owned no " + save.owned +
                   " from tick " + std::to_string(save.tick) + " to tick " + std::to_string(tick));
        isAnyMissing = true;
    }
    return !isAnyMissing;
}

} // namespace Velk
