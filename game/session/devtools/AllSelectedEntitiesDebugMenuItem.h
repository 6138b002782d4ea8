#pragma once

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
/// the active player's own to player 1 by a new colonisation.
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

} // namespace Velk
