#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Which of a target's defenses a hit can wear down.
enum class DamageAffectType
{
    Invalid = -1,
    OnlyHull,
    OnlyShields,
    ShieldsAndHull,
    Count
};

constexpr EnumNames<DamageAffectType> NamesOf(DamageAffectType)
{
    return {"AFFECTS_ONLY_HULL", "AFFECTS_ONLY_SHIELDS", "AFFECTS_SHIELDS_AND_HULL"};
}

} // namespace Velk
