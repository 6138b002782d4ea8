#pragma once

#include "engine/foundation/records/Label.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class Fields;
class Galaxy;

/// The identifiers of a group of entities as a command carries them, in the order in which they were added, with
/// duplicates kept. All lists share one pool of nodes; a list holds its sentinel node while it exists.
using EntityIdList = EntityIntList;

/// The identifiers of the entities, in their order.
EntityIdList BuildEntityIdList(const EntityList& entities);
EntityIdList BuildSingleEntityIdList(const Entity& entity);

/// The most identifiers that a command brings: as many as the shared pool of identifier nodes holds, more than the
/// galaxy's pools of ships and squads hold together. Every peer keeps each command for the game's recording, so a
/// longer list from a peer would only fill their memory.
constexpr int maxCommandEntityIdCount = 9999;

/// The count under its label, then each identifier under the item label. Reading replaces what the list held; a count
/// larger than the rest of the input can hold fails the archive, and identifiers beyond `maxCommandEntityIdCount`
/// draw a warning and are dropped.
void DescribeEntityIdList(Fields& fields, Label countLabel, Label itemLabel, EntityIdList& list);

/// The entity of an identifier: null for none, for one that was destroyed or for one that is queued for removal.
Entity* FindCommandEntity(const Galaxy* galaxy, int id);

} // namespace Velk
