#pragma once

#include "game/units/missions/records/MissionAttackType.h"

namespace Velk
{

class Entity;

// The rules by which a computer player aims attack missions and moves ships between missions.

/// Whether the planet suits an attack mission of the objective for the player, and the player can reach it.
bool IsAttackMissionTargetValid(Entity* planet, Entity& player, MissionAttackType objective);

/// Whether the ship may join `mission`: it is alive, and free, or there is a reason to move it and none to keep it.
bool CanReassignShipToMission(Entity& ship, Entity& mission, bool allowBombers, bool allowScouts);

/// An attack mission of the player's own against a planet of the raiding faction.
bool IsAttackOnRaiders(Entity& mission);

/// The ship's attack mission and `mission` are attack missions, the ship is at `mission`'s target, and its player saw
/// armed enemies there.
bool IsShipEngagedAtMissionTarget(Entity& ship, Entity& mission);

} // namespace Velk
