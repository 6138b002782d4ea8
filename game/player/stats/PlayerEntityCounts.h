#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/UIDMap.h"
#include "game/player/records/StatCountType.h"

#include <cstdint>

namespace Velk
{

/// How many units of each heading a player has now, has had built, has lost and has destroyed of others.
struct PlayerEntityCounts : Record
{
    using PlayerEntityCountTypeArray = EnumArray<StatCountType, int>;
    /// Counts summed over the players, which an int may not hold.
    using CountTotals = EnumArray<StatCountType, std::int64_t>;

    /// A read reports the first count built, lost or killed below none.
    void Describe(Fields& fields) override;

    /// Adds the units that the player has lost under each heading.
    void AddLost(CountTotals& totals) const;

    /// For a load, once every player is read: no heading's kills are more than all the players have lost
    /// (`lostByAll`); otherwise the first is reported at its line.
    bool AreKillsAmongTheLosses(const CountTotals& lostByAll) const;

    /// For a load: the first heading whose units now are not those built less those lost; Invalid when none is.
    StatCountType FindHeadingOutOfStep() const;

    /// Reports the heading's three counts at the line of the one that lies, when the player holds `held` units of it
    /// in the galaxy.
    void ReportOutOfStep(StatCountType type, int held) const;

    PlayerEntityCountTypeArray current = {};
    PlayerEntityCountTypeArray built = {};
    PlayerEntityCountTypeArray lost = {};
    PlayerEntityCountTypeArray killed = {};

private:
    /// The arrays, in the order saved.
    enum class CountList
    {
        Now,
        Built,
        Lost,
        Killed,
        Count
    };
    using CountPlaces = EnumArray<StatCountType, UIDMap::ReadPlace>;

    PlayerEntityCountTypeArray& GetList(CountList list);

    /// Where each count was read.
    EnumArray<CountList, CountPlaces> places;
};

} // namespace Velk
