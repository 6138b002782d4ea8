#pragma once

#include "game/units/ships/ShipDefinition.h"
#include "game/units/ships/records/CapitalShipRoleType.h"
#include "game/units/ships/records/ExperienceLevelFloatTable.h"

namespace Velk
{

/// A kind of capital ship, and how its strength grows with experience. Rates are per second.
struct ICapitalShipDefinition : ShipDefinition
{
    void Describe(Fields& fields) override;

    CapitalShipRoleType roleType = CapitalShipRoleType::Invalid;

    ExperienceLevelFloatTable maxHullPoints;
    ExperienceLevelFloatTable maxShieldPoints;
    ExperienceLevelFloatTable hullPointRestoreRate;
    ExperienceLevelFloatTable shieldPointRestoreRate;
    ExperienceLevelFloatTable armorPoints;
    ExperienceLevelFloatTable maxMitigation; ///< The largest fraction of damage that the shields learn to negate.
    ExperienceLevelFloatTable maxAntiMatter;
    ExperienceLevelFloatTable antiMatterRestoreRate;
    ExperienceLevelFloatTable cultureProtectRate; ///< How fast the ship pushes back hostile culture.
};

} // namespace Velk
