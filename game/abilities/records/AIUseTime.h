/*
 * Lists the situations in which auto-cast may use an ability, with their names for records.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// When auto-cast may use an ability.
enum class AIUseTime
{
    // Has no name below, and neither has Count.
    Invalid = -1,
    NotInCombat,
    OnlyInCombat,
    Anytime,
    OnlyWithNoOrder,
    OnlyWhenTakingDamage,
    OnlyWhenBombing,
    OnlyWhenAttackTargetIsInFiringSolution,
    OnlyWhenOrbitingEnemyPlanet,
    OnlyWhenManyTargetsHaveShieldDamage,
    OnlyWhenManyTargetsHaveHullDamage,
    OnlyWhenManyTargetsHyperspacingTowardsMyGravityWell,
    OnlyWhenMovingFar,
    Count
};

constexpr EnumNames<AIUseTime> NamesOf(AIUseTime)
{
    // The names follow the enumerators from NotInCombat at 0 to OnlyWhenMovingFar at 11. Adding or
    // moving a situation means doing the same in both lists.
    return {
        "NotInCombat",
        "OnlyInCombat",
        "Anytime",
        "OnlyWithNoOrder",
        "OnlyWhenTakingDamage",
        "OnlyWhenBombing",
        "OnlyWhenAttackTargetIsInFiringSolution",
        "OnlyWhenOrbitingEnemyPlanet",
        "OnlyWhenManyTargetsHaveShieldDamage",
        "OnlyWhenManyTargetsHaveHullDamage",
        "OnlyWhenManyTargetsHyperspacingTowardsMyGravityWell",
        "OnlyWhenMovingFar",
    };
}

} // namespace Velk
