#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a kind of frigate is for.
enum class FrigateRoleType
{
    Invalid = -1,
    Scout,
    Light,
    Lrm, ///< Long-range missiles.
    AntiFighter,
    Carrier,
    Heavy,
    Support,
    Colony,
    Siege,
    ModuleConstructor,
    Cargo,
    Raider,
    Count
};

constexpr EnumNames<FrigateRoleType> NamesOf(FrigateRoleType)
{
    return {"Scout",   "Light",  "Lrm",   "AntiFighter",       "Carrier", "Heavy",
            "Support", "Colony", "Siege", "ModuleConstructor", "Cargo",   "Raider"};
}

} // namespace Velk
