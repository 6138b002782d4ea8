#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What an attack is good against. With the target's armor type it selects a damage factor.
enum class AttackType
{
    Invalid = -1,
    AntiVeryLight,
    AntiLight,
    AntiMedium,
    AntiHeavy,
    AntiVeryHeavy,
    Composite,
    CapitalShip,
    CapitalAbility,
    Count
};

constexpr EnumNames<AttackType> NamesOf(AttackType)
{
    return {"ANTIVERYLIGHT", "ANTILIGHT", "ANTIMEDIUM",  "ANTIHEAVY",
            "ANTIVERYHEAVY", "COMPOSITE", "CAPITALSHIP", "CAPITALABILITY"};
}

} // namespace Velk
