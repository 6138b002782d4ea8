#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// How far a unit goes of its own accord to attack.
enum class AutoAttackRange
{
    Invalid = -1,
    None,
    LocalArea,
    GravityWell,
    Count
};

constexpr EnumNames<AutoAttackRange> NamesOf(AutoAttackRange)
{
    return {"None", "LocalArea", "GravityWell"};
}

} // namespace Velk
