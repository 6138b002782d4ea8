#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class LeavingEntities;

/// The entities with an order queue that were alive when they joined the galaxy: those whose orders the galaxy's
/// order passes carry out, and who must forget an entity that leaves.
void AddOrderHolder(EntityList& orderHolders, Entity& entity);

/// The entity leaves the list with its queue emptied, and every holder left drops its orders aimed at the entity,
/// unless a sweep of its wave drops them (`isSwept`).
void RemoveOrderHolder(EntityList& orderHolders, Entity& entity, bool isSwept = false);

/// Every holder drops its orders aimed at an entity of the wave, as it would have for each that left before it.
void ForgetLeavingEntitiesInOrderHolders(const EntityList& orderHolders, const LeavingEntities& leaving);

} // namespace Velk
