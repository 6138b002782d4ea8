#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/planets/records/PlanetBonusType.h"

namespace Velk
{

/// A feature of a planet that takes effect once the planet is upgraded far enough.
struct IPlanetBonusDefinition : Record
{
    void Describe(Fields& fields) override;

    // Each planet that has the bonus draws the level that it needs from this range.
    int minUpgradeLevelNeeded = 0;
    int maxUpgradeLevelNeeded = 0;

    FixedString<256> nameStringID;
    FixedString<256> descStringID;
    EnumArray<PlanetBonusType, float> floatBonuses;
    EnumArray<PlanetIntBonusType, int> intBonuses;
};

} // namespace Velk
