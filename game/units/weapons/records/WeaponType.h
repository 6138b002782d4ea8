#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// How a shot travels to its target.
enum class WeaponType
{
    Invalid = -1,
    Beam,
    Missile,
    Projectile,
    Count
};

constexpr EnumNames<WeaponType> NamesOf(WeaponType)
{
    return {"Beam", "Missile", "Projectile"};
}

} // namespace Velk
