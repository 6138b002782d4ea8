#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/units/ships/ShipDefinition.h"
#include "game/units/ships/records/FrigateRoleType.h"

namespace Velk
{

/// A kind of frigate, and its strength at each of its levels. Rates are per second.
struct IFrigateDefinition : ShipDefinition
{
    void Describe(Fields& fields) override;

    FrigateRoleType roleType = FrigateRoleType::Invalid;
    FixedString<256> counterDescriptionStringId;

    bool hasLevels = false; ///< Without levels, each table holds one value throughout.
    BuffLevelFloatTable experiencePointsForDestroying;
    BuffLevelFloatTable maxHullPoints;
    BuffLevelFloatTable maxShieldPoints;
    BuffLevelFloatTable hullPointRestoreRate;
    BuffLevelFloatTable shieldPointRestoreRate;
    BuffLevelFloatTable armorPoints;
    BuffLevelFloatTable maxMitigation; ///< The largest fraction of damage that the shields learn to negate.
};

} // namespace Velk
