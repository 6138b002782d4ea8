#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a ship must be like for auto-cast to pick it as a target.
enum class AIUseTargetCondition
{
    Invalid = -1,
    Any,
    HullDamageExceedsAmount,
    ShieldDamageExceedsAmount,
    IsDifferentRoleType,
    IsNotAbilityDisabled,
    IsNotWeaponDisabled,
    Count
};

constexpr EnumNames<AIUseTargetCondition> NamesOf(AIUseTargetCondition)
{
    return {
        "Any",
        "HullDamageExceedsAmount",
        "ShieldDamageExceedsAmount",
        "IsDifferentRoleType",
        "IsNotAbilityDisabled",
        "IsNotWeaponDisabled",
    };
}

} // namespace Velk
