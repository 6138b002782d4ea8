#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// A line of upgrades that a planet climbs stage by stage.
enum class PlanetUpgradePathType
{
    Invalid = -1,
    Population,
    CivilianModules,
    TacticalModules,
    Home,
    ArtifactLevel,
    Infrastructure,
    Count
};

constexpr EnumNames<PlanetUpgradePathType> NamesOf(PlanetUpgradePathType)
{
    return {"Population", "CivilianModules", "TacticalModules", "Home", "ArtifactLevel", "Infrastructure"};
}

} // namespace Velk
