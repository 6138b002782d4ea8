#pragma once

#include "game/entity/EntityDef.h"
#include "game/player/race/IPlayerDef.h"

namespace Velk
{

/// A race, as an entity definition: each player is an entity of its race.
struct PlayerDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IPlayerDef race;
};

} // namespace Velk
