#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What an attack mission is for: its objective, which also ranks the computer player's candidate targets.
enum class MissionAttackType
{
    Invalid = -1,
    AttackPlanet,
    DefendPlanet,
    ClearOrbit,
    ClearOrbitForColonize,
    AllyRequestAttackPlanet,
    AllyRequestDefendPlanet,
    Count
};

constexpr EnumNames<MissionAttackType> NamesOf(MissionAttackType)
{
    return {"AttackPlanet",           "DefendPlanet", "ClearOrbit", "ClearOrbitForColonize", "AllyRequestAttackPlanet",
            "AllyRequestDefendPlanet"};
}

/// Missions asked for by an ally.
constexpr bool IsAllyRequest(MissionAttackType type)
{
    return type == MissionAttackType::AllyRequestAttackPlanet || type == MissionAttackType::AllyRequestDefendPlanet;
}

} // namespace Velk
