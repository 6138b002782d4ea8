#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class Selection;

/// The kind of entity that carries out a user action: each action names one, and only an entity of that kind, that
/// the local player may order now, acts for it.
enum class ActionKind
{
    AnyEntity,
    CapitalShipEntity,
    FrigateEntity,
    PlanetEntity,
    ResourceAsteroidEntity,
    UseAbility,
    Attack,
    BuildCapitalShip,
    BuildFrigate,
    BuildModule,
    FrigateFactoryPlanet, ///< Only a planet reached through one of its factories.
    CapitalShipFactoryPlanet,
    FormationMember,
    FleetMember,
    Move,
    Scuttle,
    Rename,
    Squads,
    NoEntity,
    SquadEntity,
    SetRallyPoint,
    Stop,
    MoveToAttack,
    AutoAttackRange,
    CohesionRange,
    Count
};

/// Whether the entity is of the kind, and with `checkOrder` whether the local player may also order it for that kind
/// now. `viaRelated` says that it stands in for a selected entity related to it, such as a factory's planet.
bool CanEntityPerformAction(Entity* entity, ActionKind kind, bool checkOrder, bool viaRelated);

/// The local player owns the entity, which is neither an unfinished module, a fighter, nor docking of its own
/// accord; an orbit body may use its abilities whoever owns it.
bool CanOrderEntity(Entity& entity, ActionKind kind);

/// The entity that acts for the kind in place of the selected one: a factory module's planet for its builds and
/// rally point, a module constructor's planet for building modules; null for none.
Entity* GetRelatedEntityForAction(Entity& entity, ActionKind kind);

/// A capital ship, frigate or squad that carries no cargo and can move.
bool IsMovableUnit(Entity& entity);

/// Not a frigate of a role that supports the fleet rather than fighting in its front.
bool IsDirectAttackUnit(Entity& entity);

/// Who acts for the kind in the selection: the sub-selected entity, or the entity related to it; null for none.
Entity* GetEntityForAction(const Selection& selection, ActionKind kind);

/// As GetEntityForAction, or else the first selected entity that acts for the kind, itself or by its relation.
Entity* GetAnyEntityForAction(const Selection& selection, ActionKind kind);

/// Every selected entity, in selection order, that acts for the kind; for squads a selected planet adds its modules
/// that keep squads, after itself.
EntityList GetSelectedEntitiesForAction(const Selection& selection, ActionKind kind);

} // namespace Velk
