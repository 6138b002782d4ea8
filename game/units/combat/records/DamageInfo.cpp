#include "game/units/combat/records/DamageInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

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
    fields("m_damageAmount", amount);
}

} // namespace Velk
