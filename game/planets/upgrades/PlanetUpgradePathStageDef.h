#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/player/records/Price.h"

namespace Velk
{

/// One stage of an upgrade path: what reaching it takes, and what the planet then has. The path decides which of those
/// values are stored and used.
struct PlanetUpgradePathStageDef : Record
{
    void Describe(Fields& fields) override;

    PlanetUpgradePathType pathType = PlanetUpgradePathType::Invalid; ///< Not stored: its path sets it.
    Price price;
    float upgradeTime = 0.0f; ///< Seconds.

    float maxPopulation = 0.0f;
    float populationGrowthRate = 0.0f; ///< Per second.
    float taxRateAdjustment = 0.0f;    ///< The development penalty of a Population stage, the bonus of a Home stage.
    EnumArray<PlanetUpgradeSlotType, float> maxModuleSlotCount;
    int maxModuleConstructorCount = 0; ///< Those of the two module paths add up.
    bool isHomePlanet = false;
    float maxHealth = 0.0f;

private:
    void DescribeModules(Fields& fields, PlanetUpgradeSlotType slotType);
};

} // namespace Velk
