#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Why a group of spawned ships comes out of hyperspace; it selects the notices of their arrival.
enum class HyperspaceSpawnType
{
    Invalid = -1,
    FleetBeacon,
    PirateRaid,
    Rebellion,
    Count
};

constexpr EnumNames<HyperspaceSpawnType> NamesOf(HyperspaceSpawnType)
{
    return {"FleetBeacon", "PirateRaid", "Rebellion"};
}

} // namespace Velk
