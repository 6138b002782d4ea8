/*
 * Maps a weapon's fields to the keys they are stored under, with range, travel speed and duration
 * held to notNegative and the cooldown to positive. The weaponPoints are left out, because they
 * are filed from the mesh.
 */
#include "game/units/weapons/IWeaponDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IWeaponDefinition::Describe(Fields& fields)
{
    fields("WeaponType", weaponType);
    fields("damageEnums", damageEnums);
    fields.Keyed("DamagePerBank:%s", damagePerBank);
    fields("Range", range, notNegative);
    fields("PreBuffCooldownTime", cooldownTime, positive);
    fields("CanFireAtFighter", canFireAtFighters);
    fields("SynchronizedTargeting", hasSynchronizedTargeting);
    fields("PointStaggerDelay", pointStaggerDelay);
    fields("TravelSpeed", travelSpeed, notNegative);
    fields("Duration", duration, notNegative);
    fields("WeaponEffects", effects);
}

} // namespace Velk
