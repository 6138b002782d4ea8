#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/UIDMap.h"
#include "game/player/records/StatCountType.h"

#include <array>

namespace Velk
{

/// How many units of each heading a player has now, has had built, has lost and has destroyed of others.
struct PlayerEntityCounts : Record
{
    using PlayerEntityCountTypeArray = EnumArray<StatCountType, int>;

    /// A read reports the first count that cannot be: one built, lost or killed below none, or one of now other than
    /// those built less those lost.
    void Describe(Fields& fields) override;

    PlayerEntityCountTypeArray current = {};
    PlayerEntityCountTypeArray built = {};
    PlayerEntityCountTypeArray lost = {};
    PlayerEntityCountTypeArray killed = {};

private:
    using CountPlaces = EnumArray<StatCountType, UIDMap::ReadPlace>;

    /// `places` are where the counts were read, in the order of the arrays.
    void CheckCounts(const std::array<CountPlaces, 4>& places) const;
};

} // namespace Velk
