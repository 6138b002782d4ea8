#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;

/// The entities with an order queue that were alive when they joined the galaxy: those whose orders the galaxy's
/// order passes carry out, and who must forget an entity that leaves.
void AddOrderHolder(EntityList& orderHolders, Entity& entity);

/// The entity leaves the list with its queue emptied, and every holder left drops its orders aimed at the entity.
void RemoveOrderHolder(EntityList& orderHolders, Entity& entity);

} // namespace Velk
