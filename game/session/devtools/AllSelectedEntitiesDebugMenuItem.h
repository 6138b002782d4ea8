#pragma once

#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;
class Entity;

/// An item that acts on every entity of the selection, in list order, inside the next tick. The entities are taken
/// by identifier, so one that is gone by then is passed over.
class AllSelectedEntitiesDebugMenuItem final : public EntitiesDebugMenuItem
{
public:
    using EntitiesDebugMenuItem::EntitiesDebugMenuItem;

    void Activate(bool isForward) override;
};

/// A fifth of the hull off a unit, with a wound shown at one of its mesh points; a bombing hit on a planet.
void DamageEntity(DebugMenuContext& context, bool isForward, Entity& entity);

void KillEntity(DebugMenuContext& context, bool isForward, Entity& entity);

/// A capital ship one level up, with the experience that reaching it takes.
void GiveEntityExperience(DebugMenuContext& context, bool isForward, Entity& entity);

/// A colonisable planet changes hands at once: an unowned one to the active player, another's to the active player,
/// the active player's own to player 1 by a new colonisation. Without an active player nothing changes.
void ColonizePlanet(DebugMenuContext& context, bool isForward, Entity& entity);

/// Every upgrade path of a planet but its home path at its last stage.
void GiveEntityMaxPlanetUpgrades(DebugMenuContext& context, bool isForward, Entity& entity);

/// A drifting test of a ship's physics: the ship stops steering and leaves its orders, starts again in front of the
/// first working capital-ship factory of its planet, and flies out past the factory and then to a far fixed point.
/// A ship without a planet, or at a planet without such a factory, stays as it is.
void DoPhysicsTestBed(DebugMenuContext& context, bool isForward, Entity& entity);

} // namespace Velk
