#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/abilities/records/HyperspaceSpawnType.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
struct SpawnShips;

/// A group of ships to make is at most this large.
constexpr int maxSpawnedShips = 50;
using SpawnedShipNames = FixedVector<EntityDefName, maxSpawnedShips>;

/// The ships of the recipe that a budget of fleet points, drawn between `lo` and `hi` and scaled, pays for: the
/// required ones as far as the budget reaches, then random ones by weight, as many tries as the whole points left. A
/// ship costs the supply of its frigate definition; a name of no frigate costs 1. The draws come from the
/// simulation's stream.
SpawnedShipNames ChooseShips(const SpawnShips& recipe, float lo, float hi, float scale);

/// The fleet points that a ship of the definition costs.
float GetSpawnCost(const EntityDefName& type);

/// Makes the ships that the recipe chooses for the player and sends them to jump to the planet from a point in space
/// that they leave `arrivalTime` seconds before they arrive; the budget of a normal player is also held to the supply
/// it has free. The new ships are added to `out` when it is given. The player's used supply is recounted in any case.
void SpawnForPlayer(const SpawnShips& recipe, EntityList* out, Entity* planet, int playerIndex, float minFleetPoints,
                    float maxFleetPoints, float scale, float arrivalTime, HyperspaceSpawnType spawnType);

} // namespace Velk
