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

/// The stored name of an armor type's number, "Invalid" for -1; null for a number of no armor type.
constexpr const char* GetArmorTypeName(int value)
{
    const ArmorType type = ArmorType(value);
    return value == -1 || IsValid(type) ? EnumName(type).data() : nullptr;
}

} // namespace Velk
