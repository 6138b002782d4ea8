#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The game option that scales how many ships a player can supply.
enum class FleetSupply
{
    Invalid = -1,
    Small,
    Normal,
    Large,
    Count
};

constexpr EnumNames<FleetSupply> NamesOf(FleetSupply)
{
    return {"Small", "Normal", "Large"};
}

} // namespace Velk
