#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/units/combat/IAttackerDefinition.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"

namespace Velk
{

/// A kind of module that carries weapons.
struct PlanetModuleOrbit_WeaponDefenseDef final : PlanetModuleOrbitDef
{
    void Describe(Fields& fields) override;

    IAttackerDefinition attacker;
    IWeaponOwnerDefinition weaponOwner;
};

} // namespace Velk
