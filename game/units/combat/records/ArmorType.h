#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The class of a hull's armor. With the attack type it selects a damage factor.
enum class ArmorType
{
    Invalid = -1,
    CapitalShip,
    VeryLight,
    Light,
    Medium,
    Heavy,
    VeryHeavy,
    Count
};

constexpr EnumNames<ArmorType> NamesOf(ArmorType)
{
    return {"CapitalShip", "VeryLight", "Light", "Medium", "Heavy", "VeryHeavy"};
}

} // namespace Velk
