#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a cargo ship carries.
enum class CargoType
{
    Invalid = -1,
    TradeCredits,
    RefineryResources,
    Count
};

constexpr EnumNames<CargoType> NamesOf(CargoType)
{
    return {"TradeCredits", "RefineryResources"};
}

} // namespace Velk
