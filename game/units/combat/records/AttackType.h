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

/// The stored name of an attack type's number, "Invalid" for -1; null for a number of no attack type.
constexpr const char* GetAttackTypeName(int value)
{
    const AttackType type = AttackType(value);
    return value == -1 || IsValid(type) ? EnumName(type).data() : nullptr;
}

} // namespace Velk
