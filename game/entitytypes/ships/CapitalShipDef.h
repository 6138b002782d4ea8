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

    ICapitalShipDefinition capitalShip;
    IUserInterfaceDef userInterface = IUserInterfaceDef(1.25f);
    IWeaponOwnerDefinition weaponOwner;

    ExperienceLevelFloatTable commandPoints; ///< For squads; the value of a level is rounded down.

    // Percentage modifiers, as fractions.
    ExperienceLevelFloatTable weaponCooldownDecrease;
    ExperienceLevelFloatTable weaponDamageIncrease;
};

} // namespace Velk
