#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a unit is told to do. Files store it by number; the names are for logs.
enum class OrderType
{
    Invalid = -1,
    None,
    Attack,
    AttackAuto,
    Bomb,
    BombAuto,
    Explore,
    MoveTolerance,
    MoveArbitrary,
    MoveArbitraryAuto,
    UseTargetAbility,
    UseTargetAbilityAuto,
    Dock,
    AutoDock,
    Launch,
    ForceHyperspace,
    ExitGravityWell,
    Retreat,
    Count
};

constexpr EnumNames<OrderType> NamesOf(OrderType)
{
    return {"NONE",
            "ATTACK",
            "ATTACKAUTO",
            "BOMB",
            "BOMBAUTO",
            "EXPLORE",
            "MOVETOLERANCE",
            "MOVEARBITRARY",
            "MOVEARBITRARYAUTO",
            "USETARGETABILITY",
            "USETARGETABILITYAUTO",
            "DOCK",
            "AUTODOCK",
            "LAUNCH",
            "FORCEHYPERSPACE",
            "EXITGRAVITYWELL",
            "Retreat"};
}

/// Whether a unit gives itself such orders.
constexpr bool IsAutoOrderType(OrderType order)
{
    switch (order)
    {
    case OrderType::AttackAuto:
    case OrderType::BombAuto:
    case OrderType::MoveArbitraryAuto:
    case OrderType::UseTargetAbilityAuto:
    case OrderType::AutoDock:
    case OrderType::Launch:
        return true;
    default:
        return false;
    }
}

} // namespace Velk
