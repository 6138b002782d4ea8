/*
 * Joins an orbital module to an attacker and a weapon owner, and takes the weapons down when the
 * module is released.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_WeaponDefense.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

// The definition is kept by reference for later queries, so it must outlive the platform.
PlanetModuleOrbit_WeaponDefense::PlanetModuleOrbit_WeaponDefense(const PlanetModuleOrbit_WeaponDefenseDef& definition)
    : PlanetModuleOrbit(definition), IAttacker(AsEntity(), definition.attacker, false),
      IWeaponOwner(AsEntity(), definition.weaponOwner), definition(definition)
{}

void PlanetModuleOrbit_WeaponDefense::DescribeState(Fields& fields)
{
    DescribeModuleState(fields);
    IAttacker::DescribeState(fields);
    IWeaponOwner::DescribeState(fields);
}

void PlanetModuleOrbit_WeaponDefense::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
}

void PlanetModuleOrbit_WeaponDefense::Release()
{
    // The module's own release finishes before DestroyWeapons is called.
    PlanetModuleOrbit::Release();
    DestroyWeapons();
}

} // namespace Velk
