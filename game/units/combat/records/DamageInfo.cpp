#include "game/units/combat/records/DamageInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

/// Points of hull or shield that a hit carries, or -1 where none is given yet.
constexpr ValueBounds amountOrNone = {.least = -1.0, .most = mostWholeAmount};

} // namespace

void DamageInfoEnums::Describe(Fields& fields)
{
    fields("AttackType", attackType);
    fields("DamageAffectType", affectType);
    fields("DamageApplyType", applyType);
    fields("DamageType", damageType);
    fields("WeaponClassType", weaponClass);
}

void DamageInfo::Describe(Fields& fields)
{
    fields("m_enums", enums);
    fields("m_damageAmount", amount, amountOrNone);
}

} // namespace Velk
