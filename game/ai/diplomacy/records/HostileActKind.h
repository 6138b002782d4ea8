#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What another player did to a player's property, as the damage, destruction and bombing code report it.
enum class HostileActKind
{
    Invalid = -1,
    AttackedPlanetModule,
    AttackedFrigate,
    AttackedCapitalShip,
    BombedPlanet, ///< The planet keeps some health.
    DestroyedPlanetModule,
    DestroyedFrigate, ///< Of any role but Scout; scouts are not reported.
    DestroyedCapitalShip,
    BombedOutPlanet, ///< Down to 0 health.
    Count
};

constexpr EnumNames<HostileActKind> NamesOf(HostileActKind)
{
    return {"AttackedPlanetModule",  "AttackedFrigate",  "AttackedCapitalShip",  "BombedPlanet",
            "DestroyedPlanetModule", "DestroyedFrigate", "DestroyedCapitalShip", "BombedOutPlanet"};
}

/// The change of happiness toward the actor that the act causes: only losses count. 0 for a value of no act.
constexpr float GetHappinessPenalty(HostileActKind kind)
{
    switch (kind)
    {
    case HostileActKind::DestroyedPlanetModule:
        return -0.02f;
    case HostileActKind::DestroyedFrigate:
        return -0.01f;
    case HostileActKind::DestroyedCapitalShip:
        return -0.2f;
    case HostileActKind::BombedOutPlanet:
        return -0.15f;
    default:
        return 0.0f;
    }
}

} // namespace Velk
