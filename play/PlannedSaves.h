#pragma once

#include "play/GameOptions.h"

#include <vector>

namespace Velk
{

class Game;

/// The saves that the options ask for, each made once as a player's save in play: at its tick, or from its tick on at
/// the first at which the local player owns what it waits for.
class PlannedSaves
{
public:
    PlannedSaves(const GameProgramOptions& options, Game& game);

    /// After each tick, and before the first.
    void SaveWhenDue();

    /// At the end: each save that waited in vain for what the player owns is reported. False where any is.
    bool ReportSavesNotMade() const;

private:
    bool IsDue(const PlannedSave& save, int tick) const;

    Game& game;
    std::vector<PlannedSave> waiting;
};

} // namespace Velk
