#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/player/records/StatCountType.h"

namespace Velk
{

/// How many units of each heading a player has now, has had built, has lost and has destroyed of others.
struct PlayerEntityCounts : Record
{
    using PlayerEntityCountTypeArray = EnumArray<StatCountType, int>;

    void Describe(Fields& fields) override;

    PlayerEntityCountTypeArray current = {};
    PlayerEntityCountTypeArray built = {};
    PlayerEntityCountTypeArray lost = {};
    PlayerEntityCountTypeArray killed = {};
};

} // namespace Velk
