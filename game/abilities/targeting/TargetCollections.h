#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
struct TargetFilter;

// The candidates that actions on several entities gather. Each appends, in candidate order, the living candidates
// that pass the filter, tested without refusal messages and as the simulation stands. None collects anything without
// a user. A `maxCount` of -1 sets no limit; entries that the list held before count towards it.

/// The centre's orbit body and all it holds, with the centre as user.
void CollectTargetsAtOrbitBody(const TargetFilter& filter, EntityList& out, Entity& centre, Entity* player);

/// The same candidates, within the radius of the centre (-1 for any distance).
void CollectTargetsInRadius(const TargetFilter& filter, EntityList& out, Entity* user, Entity* player, Entity& centre,
                            float radius, int maxCount);

/// The target, the holder's orbit body when the user is that body, and all the body holds, where they meet the
/// column of the radius from the user to the target. The target may be collected twice.
void CollectTargetsInColumn(const TargetFilter& filter, EntityList& out, Entity* user, Entity* player, Entity& holder,
                            Entity& target, float radius, int maxCount);

/// What the source commands: its squads' fighters, then the cargo ships of its trade port and of its refinery, with
/// the source as user and its owner as the player.
void CollectLinkedTargets(const TargetFilter& filter, EntityList& out, Entity* source);

} // namespace Velk
