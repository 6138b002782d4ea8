#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a hit is made of.
enum class DamageType
{
    Invalid = -1,
    Energy,
    Physical,
    Count
};

constexpr EnumNames<DamageType> NamesOf(DamageType)
{
    return {"ENERGY", "PHYSICAL"};
}

} // namespace Velk
