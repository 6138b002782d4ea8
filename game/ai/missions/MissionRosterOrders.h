#pragma once

#include "game/entity/EntityList.h"
#include "game/units/combat/records/AutoAttackRange.h"

namespace Velk
{

class Entity;

// How the attack and raid missions order the ships of their rosters, straight through the ships' order queues.

/// A frigate that may bomb and whose orbit body is `body`.
bool IsBombingFrigateAt(Entity& ship, const Entity* body);

/// Sends the ship to the orbit body, moving with its formation or not; a ship in a jump is left alone, and one
/// already there drops what it meant to do elsewhere.
void SendShipTo(Entity& ship, Entity& body, bool formation);

/// In formation, the leaders first and the fleets formed where they are missing; else each ship on its own.
void SendRosterTo(const EntityList& roster, Entity& body, bool formation);

/// The ships whose effective orbit body is `body` (all ships without one) take the range, those in combat only with
/// `force`.
void SetRosterAutoAttackRange(const EntityList& ships, const Entity* body, AutoAttackRange range, bool force);

/// Appends the bombing frigates at `body` to `bombers` and every other ship to `others`.
void SplitBombers(EntityList& bombers, EntityList& others, const EntityList& ships, const Entity* body);

/// The ships at each orbit body make one fleet led by one of them; where they do not, every body gets one.
void EnsureFleetsAtOrbitBodies(const EntityList& ships);

/// Where the ship is for its mission: its orbit body up the tree, null in flight between bodies.
Entity* GetShipOrbitBody(Entity& ship);

/// Where the ship counts as being for orders: where its jump ends, else its orbit body.
Entity* GetShipEffectiveOrbitBody(Entity& ship);

} // namespace Velk
