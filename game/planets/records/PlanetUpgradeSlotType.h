#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Which of a planet's two budgets of slots a module draws on.
enum class PlanetUpgradeSlotType
{
    Invalid = -1,
    Civilian,
    Tactical,
    Count
};

constexpr EnumNames<PlanetUpgradeSlotType> NamesOf(PlanetUpgradeSlotType)
{
    return {"Civilian", "Tactical"};
}

} // namespace Velk
