#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;
class Entity;

/// An item that acts on every entity of the selection, in list order, inside the next tick. The entities are taken
/// by identifier, so one that is gone by then is passed over.
class AllSelectedEntitiesDebugMenuItem : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;

    /// The change for one entity, which runs inside the tick.
    virtual void ApplyToEntity(bool isForward, Entity& entity) = 0;
};

/// A fifth of the hull off a unit, with a wound shown at one of its mesh points; a bombing hit on a planet.
class DamageEntityDebugMenuItem final : public AllSelectedEntitiesDebugMenuItem
{
public:
    using AllSelectedEntitiesDebugMenuItem::AllSelectedEntitiesDebugMenuItem;

    void ApplyToEntity(bool isForward, Entity& entity) override;
};

class KillEntityDebugMenuItem final : public AllSelectedEntitiesDebugMenuItem
{
public:
    using AllSelectedEntitiesDebugMenuItem::AllSelectedEntitiesDebugMenuItem;

    void ApplyToEntity(bool isForward, Entity& entity) override;
};

/// A capital ship one level up, with the experience that reaching it takes.
class GiveEntityExperienceDebugMenuItem final : public AllSelectedEntitiesDebugMenuItem
{
public:
    using AllSelectedEntitiesDebugMenuItem::AllSelectedEntitiesDebugMenuItem;

    void ApplyToEntity(bool isForward, Entity& entity) override;
};

/// A colonisable planet changes hands at once: an unowned one to the active player, another's to the active player,
/// the active player's own to player 1 by a new colonisation. Without an active player nothing changes.
class ColonizePlanetDebugMenuItem final : public AllSelectedEntitiesDebugMenuItem
{
public:
    using AllSelectedEntitiesDebugMenuItem::AllSelectedEntitiesDebugMenuItem;

    void ApplyToEntity(bool isForward, Entity& entity) override;
};

/// Every upgrade path of a planet but its home path at its last stage.
class GiveEntityMaxPlanetUpgradesDebugMenuItem final : public AllSelectedEntitiesDebugMenuItem
{
public:
    using AllSelectedEntitiesDebugMenuItem::AllSelectedEntitiesDebugMenuItem;

    void ApplyToEntity(bool isForward, Entity& entity) override;
};

/// A drifting test of a ship's physics: the ship stops steering and leaves its orders, starts again in front of the
/// first working capital-ship factory of its planet, and flies out past the factory and then to a far fixed point.
/// A ship without a planet, or at a planet without such a factory, stays as it is.
class DoPhysicsTestBedDebugMenuItem final : public AllSelectedEntitiesDebugMenuItem
{
public:
    /// Where the first leg ends, from the factory along its forward and its right axis.
    static constexpr float outwardDistance = 8000.0f;
    static constexpr float sidewaysDistance = 1500.0f;

    /// Where the second leg ends, in the galaxy's coordinates.
    static constexpr Vector3 farPoint = {20000.0f, 0.0f, -20000.0f};

    using AllSelectedEntitiesDebugMenuItem::AllSelectedEntitiesDebugMenuItem;

    void ApplyToEntity(bool isForward, Entity& entity) override;
};

} // namespace Velk
