#pragma once

#include "game/entitytypes/ships/ShipEntityDef.h"
#include "game/units/interface/IUserInterfaceDef.h"
#include "game/units/ships/ICapitalShipDefinition.h"
#include "game/units/ships/records/ExperienceLevelFloatTable.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"

namespace Velk
{

/// A kind of capital ship: a flagship that gains levels with experience.
struct CapitalShipDef final : ShipEntityDef
{
    void Describe(Fields& fields) override;

    /// For squads, at an experience level. A level whose table value is 2.5 gives 2.
    int GetCommandPoints(int level) const;

    /// What a weapon's cooldown is multiplied by at a level: below 1 where the ship cools its weapons faster.
    float GetWeaponCooldownFactor(int level) const;

    /// What a weapon's damage is multiplied by at a level.
    float GetWeaponDamageFactor(int level) const;

    ICapitalShipDefinition capitalShip;
    IUserInterfaceDef userInterface = IUserInterfaceDef(1.25f);
    IWeaponOwnerDefinition weaponOwner;

    ExperienceLevelFloatTable commandPoints;

    // Percentage modifiers, as fractions.
    ExperienceLevelFloatTable weaponCooldownDecrease;
    ExperienceLevelFloatTable weaponDamageIncrease;
};

} // namespace Velk
