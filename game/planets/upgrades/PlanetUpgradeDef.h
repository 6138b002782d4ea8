#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/upgrades/PlanetUpgradePathStageDef.h"

namespace Velk
{

/// The stages of one upgrade path. A planet starts at stage 0, whose price and time are never charged.
struct PlanetUpgradePathDef : Record
{
    static constexpr int maxStages = 10;

    void Describe(Fields& fields) override;

    PlanetUpgradePathType pathType = PlanetUpgradePathType::Invalid; ///< Not stored: its owner sets it.
    FixedVector<PlanetUpgradePathStageDef, maxStages> stages;        ///< A file may leave it empty.
};

/// All the upgrades of one kind of planet.
struct PlanetUpgradeDef : Record
{
    PlanetUpgradeDef();

    void Describe(Fields& fields) override;

    EnumArray<PlanetUpgradePathType, PlanetUpgradePathDef> paths;
};

} // namespace Velk
