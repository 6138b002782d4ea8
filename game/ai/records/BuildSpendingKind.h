#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a computer player's planners spend on, each purchase under its kind.
enum class BuildSpendingKind
{
    Invalid = -1,
    PlanetModuleTactical,
    PlanetModuleLogistics,
    CapitalShip,
    Frigate,
    Research,
    PlanetUpgrade,
    Bounty,
    Metal,
    Crystal,
    Count
};

constexpr EnumNames<BuildSpendingKind> NamesOf(BuildSpendingKind)
{
    return {"PlanetModuleTactical",
            "PlanetModuleLogistics",
            "CapitalShip",
            "Frigate",
            "Research",
            "PlanetUpgrade",
            "Bounty",
            "Metal",
            "Crystal"};
}

} // namespace Velk
