/*
 * Keeps one float for each further statistic, zero at first; `Get` gives 0 for an invalid
 * statistic, and `Add` and `Set` ignore one, so callers needn't check.
 */
#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/player/records/PlayerMiscStat.h"

namespace Velk
{

/// The further statistics of a player, by `PlayerMiscStat`.
struct PlayerMiscStats : Record
{
    void Describe(Fields& fields) override;

    float Get(PlayerMiscStat stat) const { return IsValid(stat) ? values[stat] : 0.0f; }
    void Add(PlayerMiscStat stat, float amount);
    void Set(PlayerMiscStat stat, float value);

    EnumArray<PlayerMiscStat, float> values = {};
};

} // namespace Velk
