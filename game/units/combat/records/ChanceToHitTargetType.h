#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The column of the chance-to-hit table that a target falls under.
enum class ChanceToHitTargetType
{
    Invalid = -1,
    CapitalShip, ///< Also frigates and planet modules.
    Interceptor,
    Bomber,
    Count
};

constexpr EnumNames<ChanceToHitTargetType> NamesOf(ChanceToHitTargetType)
{
    return {"CAPITALSHIP", "INTERCEPTOR", "BOMBER"};
}

} // namespace Velk
