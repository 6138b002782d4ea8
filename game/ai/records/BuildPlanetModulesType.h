#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Which of a computer player's three module planners this is.
enum class BuildPlanetModulesType
{
    Invalid = -1,
    Research,
    Civilian,
    Defense,
    Count
};

constexpr EnumNames<BuildPlanetModulesType> NamesOf(BuildPlanetModulesType)
{
    return {"Research", "Civilian", "Defense"};
}

} // namespace Velk
