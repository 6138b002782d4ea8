#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"

#include <string_view>

namespace Velk
{

/// Whether an attacker may attack a target, and if not, why.
enum class CanAttackTargetStatus
{
    Invalid = -1,
    Allowed,
    NoReason,
    NotDamageable,
    CannotBeDamagedDueToBuffs,
    TargetIsDead,
    SquadHasNoFighters,
    NotEnemy,
    NotDetected,
    CannotFireAtFighters,
    CannotMoveAndTargetNotInRange,
    CannotMoveToTarget,
    Count
};

constexpr EnumNames<CanAttackTargetStatus> NamesOf(CanAttackTargetStatus)
{
    return {"Allowed",
            "NoReason",
            "NotDamageable",
            "CannotBeDamagedDueToBuffs",
            "TargetIsDead",
            "SquadHasNoFighters",
            "NotEnemy",
            "NotDetected",
            "CannotFireAtFighters",
            "CannotMoveAndTargetNotInRange",
            "CannotMoveToTarget"};
}

/// The message that tells the player why an order to attack was refused; empty for Allowed.
std::string_view GetCanAttackTargetMessage(CanAttackTargetStatus status);

} // namespace Velk
