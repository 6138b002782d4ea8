#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What joins two orbit bodies.
enum class PlanetConnectionType
{
    Invalid = -1,
    PhaseLane,
    Wormhole,
    Count
};

constexpr EnumNames<PlanetConnectionType> NamesOf(PlanetConnectionType)
{
    return {"PhaseLane", "Wormhole"};
}

} // namespace Velk
