#pragma once

#include "engine/foundation/records/Record.h"
#include "game/units/combat/records/AttackType.h"
#include "game/units/combat/records/DamageAffectType.h"
#include "game/units/combat/records/DamageApplyType.h"
#include "game/units/combat/records/DamageType.h"
#include "game/units/weapons/records/WeaponClassType.h"

namespace Velk
{

/// What kind of damage a weapon or an ability does.
struct DamageInfoEnums
{
    void Describe(Fields& fields);

    AttackType attackType = AttackType::Invalid;
    DamageAffectType affectType = DamageAffectType::Invalid;
    DamageApplyType applyType = DamageApplyType::Invalid;
    DamageType damageType = DamageType::Invalid;
    WeaponClassType weaponClass = WeaponClassType::Invalid;
};

/// What a shot, a buff or a delayed hit carries to its target.
struct DamageInfo
{
    void Describe(Fields& fields);

    DamageInfoEnums enums;
    float amount = 0.0f;
};

} // namespace Velk
