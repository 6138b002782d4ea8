#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Where a scenario file lies. The built-in locations share one folder, and differ in the maps that they list.
enum class GalaxyScenarioFileLocation
{
    Invalid = -1,
    BuiltInSmall,
    BuiltInMedium,
    BuiltInLarge,
    UserGenerated,
    Count
};

constexpr EnumNames<GalaxyScenarioFileLocation> NamesOf(GalaxyScenarioFileLocation)
{
    return {"BuiltInSmall", "BuiltInMedium", "BuiltInLarge", "UserGenerated"};
}

} // namespace Velk
