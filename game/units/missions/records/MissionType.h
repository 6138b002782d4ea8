#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a computer player sends a group of ships to do.
enum class MissionType
{
    Invalid = -1,
    AttackPlanet,
    Colonize,
    Explore,
    Raid,
    Count
};

constexpr EnumNames<MissionType> NamesOf(MissionType)
{
    return {"AttackPlanet", "Colonize", "Explore", "Raid"};
}

} // namespace Velk
