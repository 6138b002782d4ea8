/*
 * Looks up the string identifier of a weapon class in a fixed table indexed by the enum.
 */
#include "game/units/weapons/records/WeaponClassType.h"

#include "engine/foundation/containers/EnumArray.h"

namespace Velk
{

StringView GetWeaponClassTypeStringId(WeaponClassType weaponClass)
{
    // Entries follow the order of the enum's values; a class added there needs its identifier at
    // the same place here, or later classes get the wrong names.
    static constexpr EnumArray<WeaponClassType, StringView> stringIds = {{
        u"IDS_WEAPONCLASSTYPE_AUTOCANNON",
        u"IDS_WEAPONCLASSTYPE_BEAM",
        u"IDS_WEAPONCLASSTYPE_CAPITALABILITY",
        u"IDS_WEAPONCLASSTYPE_DART",
        u"IDS_WEAPONCLASSTYPE_FLASHBEAM",
        u"IDS_WEAPONCLASSTYPE_GAUSS",
        u"IDS_WEAPONCLASSTYPE_ION",
        u"IDS_WEAPONCLASSTYPE_LASERTECH",
        u"IDS_WEAPONCLASSTYPE_LASERPSI",
        u"IDS_WEAPONCLASSTYPE_MISSILE",
        u"IDS_WEAPONCLASSTYPE_PHASEMISSILE",
        u"IDS_WEAPONCLASSTYPE_PLANETBOMBARDMENT",
        u"IDS_WEAPONCLASSTYPE_PLASMA",
        u"IDS_WEAPONCLASSTYPE_PULSEGUN",
        u"IDS_WEAPONCLASSTYPE_WAVE",
    }};
    // Checked first, because Invalid is -1 and would index before the table.
    return IsValid(weaponClass) ? stringIds[weaponClass] : StringView();
}

} // namespace Velk
