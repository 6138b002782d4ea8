#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/entity/EntityList.h"
#include "game/units/missions/records/MissionAttackType.h"

namespace Velk
{

class Entity;
class RandomStream;

// The list operations of the computer players. Each draws from the stream it is given, which is always the galaxy's
// simulation stream, so every peer reorders alike.

/// Each entity in turn is picked at random from those left and moved to the back. One draw per entity, also for a
/// list of one.
void ShuffleEntityList(RandomStream& stream, EntityList& list);

/// The items in random order, picked as ShuffleEntityList picks them.
FixedVector<int, 6> GetRandomPermutation(RandomStream& stream, const FixedVector<int, 6>& items);
FixedVector<int, 15> GetRandomPermutation(RandomStream& stream, const FixedVector<int, 15>& items);

/// Appends each planet of the range that holds a living module of the player, a working one when `mustWork` is set.
/// The output is not emptied first.
void CollectPlanetsWithPlayerModules(EntityList::ConstIterator first, EntityList::ConstIterator end, EntityList& out,
                                     int playerIndex, bool mustWork);

// Stable merge sorts in place: entries that the order does not separate keep their order.

/// By the mission order of IsMissionBefore.
void SortMissionsByPriority(EntityList& missions);

/// By the computer player's order of candidate targets for an objective.
void SortTargetsForPlanning(EntityList& targets, int playerIndex, MissionAttackType kind);

/// Nearest first, by the distance between the surfaces.
void SortEntitiesByDistance(EntityList& entities, Entity& reference);

/// a + b in 0 to 4, a negative sum wrapping upward.
int WrapStyleIndex(int a, int b);

} // namespace Velk
