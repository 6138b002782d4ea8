#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class LeavingEntities;

/// The entities with a movement queue that were alive when they joined the galaxy: those whose moves the galaxy's
/// movement passes carry out, and who must forget an entity that leaves.
void AddMover(EntityList& movers, Entity& entity);

/// The entity leaves the list with its queue emptied and out of any jump, and every mover drops its legs that involve
/// the entity, unless a sweep of its wave drops them (`isSwept`).
void RemoveMover(EntityList& movers, Entity& entity, bool isSwept = false);

/// Every mover drops its legs that involve an entity of the wave, as it would have for each that left before it.
void ForgetLeavingEntitiesInMovers(const EntityList& movers, const LeavingEntities& leaving);

/// The entity has gone out of phase: it stays in the list, but with its queue emptied and out of any jump, and every
/// mover drops its legs that involve it.
void PhaseOutMover(const EntityList& movers, Entity& entity);

} // namespace Velk
