/*
 * Lists the moments at which an instant action can run, with their names for records.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// When an instant action runs.
enum class InstantActionTriggerType
{
    Invalid = -1,
    OnAbilityUsed,
    OnChance,
    OnDamageTaken,
    OnDelay,
    OnOwnerDeath,
    OnBuffFinish,
    OnWeaponFired,
    AlwaysPerform,
    Count
};

constexpr EnumNames<InstantActionTriggerType> NamesOf(InstantActionTriggerType)
{
    // Read along the rows, the names follow the enumerators: OnDelay is 3 and OnOwnerDeath, which
    // opens the second row, is 4.
    return {
        "OnAbilityUsed", "OnChance",     "OnDamageTaken", "OnDelay",
        "OnOwnerDeath",  "OnBuffFinish", "OnWeaponFired", "AlwaysPerform",
    };
}

} // namespace Velk
