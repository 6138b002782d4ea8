#pragma once

#include "engine/foundation/records/Record.h"
#include "game/planets/records/PlanetType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/research/records/ResearchFloatModifierType.h"
#include "game/units/weapons/records/WeaponClassType.h"

namespace Velk
{

/// How the levels of a research subject change one quantity.
struct ResearchFloatModifierTable : Record
{
    void Describe(Fields& fields) override;

    float GetValueAtLevel(int level) const;

    ResearchFloatModifierType modifierType = ResearchFloatModifierType::Invalid;
    float baseValue = -1.0f;
    float perLevelValue = -1.0f;

    // A few modifier types can be narrowed by one of these. Invalid narrows nothing.
    PlanetUpgradePathType linkedPlanetUpgradeType = PlanetUpgradePathType::Invalid;
    PlanetType linkedPlanetType = PlanetType::Invalid;
    WeaponClassType linkedWeaponClass = WeaponClassType::Invalid;
};

} // namespace Velk
