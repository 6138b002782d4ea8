#pragma once

namespace Velk
{

class Entity;

// On which of a computer player's planets a new module should stand. Tactical modules go where a threat is near and
// the player is not badly outmatched, civilian ones where it clearly dominates, each civilian role to the planet it
// prefers. The choice keeps no state; every chance is drawn from the galaxy's simulation stream.

/// The planet for the module prototype: first among the planets with a free slot for it, then among those whose
/// slots a planet upgrade can still raise. Null when none fits; a cannon never finds one.
Entity* FindPlanetForModule(Entity& player, Entity& module);

/// Whether the planet has room for the module's slots, counting the stages already queued and leaving out modules
/// whose construction has not started.
bool HasFreeSlotForModule(Entity& planet, Entity& module);

/// Whether one of the planet's neighbours is a threat to the player; none is while the player has not explored the
/// planet.
bool HasThreateningNeighbour(Entity& planet, int playerIndex);

} // namespace Velk
