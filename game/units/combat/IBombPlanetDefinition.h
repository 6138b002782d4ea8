#pragma once

#include "engine/foundation/records/Record.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/units/weapons/WeaponEffectsDef.h"

namespace Velk
{

/// How a ship bombs planets from orbit. For one that cannot, nothing but `canBomb` is stored.
struct IBombPlanetDefinition : Record
{
    void Describe(Fields& fields) override;

    bool canBomb = false;
    bool hasBombingLevels = false;

    // What one salvo does, by the ship's bombing level.
    BuffLevelFloatTable baseDamage;
    BuffLevelFloatTable basePopulationKilled;

    float salvoInterval = 0.0f; ///< Seconds.
    float baseRange = 0.0f;
    float bombTransitTime = 0.0f; ///< Seconds that a bomb takes to fall.

    int bombEffectCount = 0;              ///< Bombs that are shown for one salvo.
    float bombEffectAngleVariance = 0.0f; ///< The cone over which they scatter, in degrees.
    WeaponEffectsDef bombEffects;
};

} // namespace Velk
