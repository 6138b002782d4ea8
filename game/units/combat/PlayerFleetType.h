#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

class Entity;

/// How the notices class a player's force at an orbit body.
enum class PlayerFleetType
{
    Fleet = -1, ///< The place is no orbit body.
    Scout,
    Ship,
    ScoutingParty,
    CapitalShip,
    Defense,
    Small,
    Large,
    Huge, ///< Named, but no force is classed so.
};

/// By the player's capital ships and frigates there, their supply and their roles, and whether the orbit body is
/// friendly to the watching player.
PlayerFleetType GetPlayerFleetTypeAtOrbitBody(Entity& orbitBody, int playerIndex);

/// The same, as told to the player of `toldPlayerIndex`: whether the orbit body is friendly to that player.
PlayerFleetType GetPlayerFleetTypeAtOrbitBody(Entity& orbitBody, int playerIndex, int toldPlayerIndex);

/// The string identifier of the type's name in the notices.
StringView GetPlayerFleetTypeTextId(PlayerFleetType type);

} // namespace Velk
