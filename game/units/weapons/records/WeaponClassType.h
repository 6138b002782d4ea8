#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// The family of a weapon, which research and abilities improve as one.
enum class WeaponClassType
{
    Invalid = -1,
    Autocannon,
    Beam,
    CapitalAbility,
    Dart,
    FlashBeam,
    Gauss,
    Ion,
    LaserTech,
    LaserPsi,
    Missile,
    PhaseMissile,
    PlanetBombardment,
    Plasma,
    PulseGun,
    Wave,
    Count
};

constexpr EnumNames<WeaponClassType> NamesOf(WeaponClassType)
{
    return {"AUTOCANNON", "BEAM",     "CAPITALABILITY", "DART",         "FLASHBEAM",         "GAUSS",  "ION",
            "LASERTECH",  "LASERPSI", "MISSILE",        "PHASEMISSILE", "PLANETBOMBARDMENT", "PLASMA", "PULSEGUN",
            "WAVE"};
}

/// The identifier of the name that the player sees; empty for Invalid.
StringView GetWeaponClassTypeStringId(WeaponClassType weaponClass);

} // namespace Velk
