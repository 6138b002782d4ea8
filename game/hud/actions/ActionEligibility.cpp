/*
 * Decides which entity carries out a user action. CanEntityPerformAction first asks IsOfKind
 * whether the entity has what the kind needs, then, if told to, asks CanOrderEntity whether the
 * local player may order it now. The selection queries build on that pair: they try a selected
 * entity itself, and those that return a single entity then try its related one, such as a
 * factory's planet. Nothing is stored, so an answer holds only for the moment of the call.
 */
#include "game/hud/actions/ActionEligibility.h"

#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/selection/SelectionRank.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{
namespace
{

bool IsAnyCargoShip(Entity& entity)
{
    return IsEntityCargoShip(&entity) || IsEntityCargoShipExcludingConstructors(&entity);
}

// An entity that is no module yields Invalid, so a caller can compare the result with a role
// without testing for a module first.
PlanetModuleRoleType GetModuleRole(Entity& entity)
{
    const IPlanetModule* module = entity.GetIPlanetModule();
    return module ? module->GetDefinition().roleType : PlanetModuleRoleType::Invalid;
}

bool IsFleetLeader(Entity& entity)
{
    const IFleetMember* member = entity.GetIFleetMember();
    // The leader is a fleet member too, recognised by being its own fleet leader.
    return member && member->GetFleetLeader() == &entity;
}

bool IsScuttleAllowed(Entity& entity)
{
    if (!entity.GetIScuttle())
        return false;
    const IBuffContainer* buffs = entity.GetIBuffContainer();
    // An entity without a buff container has nothing to forbid the scuttle, so only a modifier
    // that is set refuses it.
    return !buffs || !buffs->GetBoolModifier(BuffEntityBoolModifierType::CannotBeScuttled);
}

/// What the kind asks of the entity itself, before the local player's right to order it.
bool IsOfKind(Entity& entity, ActionKind kind, bool checkOrder, bool viaRelated)
{
    switch (kind)
    {
    case ActionKind::AnyEntity:
        return true;
    case ActionKind::CapitalShipEntity:
        return entity.GetICapitalShip();
    case ActionKind::FrigateEntity:
        return entity.GetIFrigate();
    case ActionKind::PlanetEntity:
    case ActionKind::BuildCapitalShip:
    case ActionKind::BuildFrigate:
    case ActionKind::BuildModule:
    case ActionKind::SetRallyPoint:
        return entity.GetIPlanet();
    case ActionKind::ResourceAsteroidEntity:
        return entity.GetIResourceAsteroid();
    case ActionKind::UseAbility:
        // The cargo ship is refused only when an order is meant: asked without checkOrder, it
        // still counts as an entity with abilities. Attack below follows the same rule.
        return entity.GetIAbilityContainer() && !(checkOrder && IsEntityCargoShipExcludingConstructors(&entity));
    case ActionKind::Attack:
        return CanEntityAttack(entity) && !(checkOrder && IsEntityCargoShipExcludingConstructors(&entity));
    case ActionKind::FrigateFactoryPlanet:
    case ActionKind::CapitalShipFactoryPlanet:
        // Selecting the planet itself is not enough, because GetActingEntity passes viaRelated as
        // true only for the related entity.
        return viaRelated && entity.GetIPlanet();
    case ActionKind::FormationMember:
        return entity.GetIFormationMember();
    case ActionKind::FleetMember:
        return entity.GetIFleetMember() && !IsAnyCargoShip(entity) && !IsModuleConstructor(entity);
    case ActionKind::Move:
        return IsMovableUnit(entity);
    case ActionKind::Scuttle:
        return IsScuttleAllowed(entity);
    case ActionKind::Rename:
        return entity.GetIName();
    case ActionKind::Squads:
        return CanEntityHaveSquads(entity);
    case ActionKind::NoEntity:
        return false;
    case ActionKind::SquadEntity:
        return entity.GetISquad();
    case ActionKind::Stop:
        // A cannon module counts here even though it is not one of the units that IsMovableUnit
        // accepts.
        return IsMovableUnit(entity) || GetModuleRole(entity) == PlanetModuleRoleType::Cannon;
    case ActionKind::MoveToAttack:
    {
        const IAttacker* attacker = entity.GetIAttacker();
        return CanEntityAttack(entity) && attacker && attacker->CanMoveToAttack() && !IsAnyCargoShip(entity) &&
               !IsModuleConstructor(entity);
    }
    case ActionKind::AutoAttackRange:
        return IsMovableUnit(entity) && !IsEntityCargoShip(&entity) && !IsModuleConstructor(entity);
    case ActionKind::CohesionRange:
        return IsFleetLeader(entity);
    case ActionKind::Count:
        break;
    }
    return false;
}

/// A member of a fleet whose selected leader fights in front while it supports from behind.
bool IsAttackLedByFleetLeader(Entity& entity, const Selection& selection)
{
    const IFleetMember* member = entity.GetIFleetMember();
    Entity* leader = member ? member->GetFleetLeader() : nullptr;
    // The leader itself never matches, since it cannot both be a direct attack unit and not be
    // one.
    return leader && selection.IsSelected(*leader) && IsDirectAttackUnit(*leader) && !IsDirectAttackUnit(entity);
}

/// The element itself when it acts for the kind, else its related entity when that does; null for neither.
Entity* GetActingEntity(Entity& element, ActionKind kind)
{
    if (CanEntityPerformAction(&element, kind, true, false))
        return &element;
    Entity* related = GetRelatedEntityForAction(element, kind);
    // The related entity may be null, which CanEntityPerformAction refuses, so it needs no test of
    // its own. It must pass the full test in its own right: a factory's planet that the local
    // player may not order does not act.
    return CanEntityPerformAction(related, kind, true, true) ? related : nullptr;
}

} // namespace

bool IsMovableUnit(Entity& entity)
{
    const bool isUnit = entity.GetICapitalShip() || entity.GetIFrigate() || entity.GetISquad();
    return isUnit && !IsEntityCargoShipExcludingConstructors(&entity) && CanEntityMove(entity);
}

bool IsDirectAttackUnit(Entity& entity)
{
    const IFrigate* frigate = entity.GetIFrigate();
    if (!frigate)
        return true;
    switch (frigate->GetRoleType())
    {
    case FrigateRoleType::AntiFighter:
    case FrigateRoleType::Carrier:
    case FrigateRoleType::Support:
    case FrigateRoleType::Colony:
    case FrigateRoleType::Siege:
    case FrigateRoleType::Cargo:
        return false;
    // Roles not listed above count as fighting in front, and so will a role added later until it
    // is listed.
    default:
        return true;
    }
}

bool CanEntityPerformAction(Entity* entity, ActionKind kind, bool checkOrder, bool viaRelated)
{
    if (!entity || int(kind) < 0 || kind >= ActionKind::Count)
        return false;
    if (!IsOfKind(*entity, kind, checkOrder, viaRelated))
        return false;
    // Without checkOrder the kind alone decides, whoever owns the entity.
    return !checkOrder || CanOrderEntity(*entity, kind);
}

// Each test can only turn the answer to false, never back to true, so one failure is enough to
// refuse the order.
bool CanOrderEntity(Entity& entity, ActionKind kind)
{
    bool canOrder = true;

    const int localIndex = LocalPlayer::Get().GetIndex();
    Galaxy* galaxy = entity.GetGalaxy();
    // Without a galaxy or a local index the player stays null, and then nothing can be ordered,
    // not even the ability of an orbit body. A player who has lost is refused in the same way.
    Entity* localPlayer =
        galaxy && localIndex != LocalPlayer::none ? galaxy->GetPlayerSystem().GetNormalPlayer(localIndex) : nullptr;
    if (!localPlayer || localPlayer->GetIPlayer()->HasLost())
        canOrder = false;

    // Lifts the owner test alone: an orbit body of another player passes it for UseAbility but
    // fails it for SetRallyPoint.
    const bool isOwnershipSkipped = entity.GetIOrbitBody() && kind == ActionKind::UseAbility;
    if (!isOwnershipSkipped && (!localPlayer || GetOwnerPlayer(&entity) != localPlayer))
        canOrder = false;

    // A module being built may already be scuttled, and its squads managed, by its owner.
    const bool isUnfinishedTestSkipped =
        !isOwnershipSkipped && (kind == ActionKind::Scuttle || kind == ActionKind::Squads);
    const IPlanetModule* module = entity.GetIPlanetModule();
    if (!isUnfinishedTestSkipped && module && !module->IsConstructionFinished())
        canOrder = false;

    if (entity.GetIFighter())
        canOrder = false;

    if (const IOrder* orders = entity.GetIOrder())
    {
        const IOrder::OrderSegment* front = orders->GetFrontOrder();
        // Only the front order counts, so an AutoDock waiting behind another order does not yet
        // refuse new ones.
        if (front && front->order == OrderType::AutoDock)
            canOrder = false;
    }

    // A support ship follows its fleet's selected leader into an attack rather than being sent itself.
    const Selection* selection = Selection::Find();
    // With a capital ship leading the fleet and selected, a Support frigate of that fleet refuses
    // Attack; once the leader is deselected, this test no longer holds the frigate back. Without a
    // Selection the rule is passed over.
    if (kind == ActionKind::Attack && selection && IsAttackLedByFleetLeader(entity, *selection))
        return false;
    return canOrder;
}

Entity* GetRelatedEntityForAction(Entity& entity, ActionKind kind)
{
    if (const IPlanetModule* module = entity.GetIPlanetModule())
    {
        const PlanetModuleRoleType role = module->GetDefinition().roleType;
        const bool isFrigateFactory = role == PlanetModuleRoleType::FrigateFactory;
        const bool isCapitalShipFactory = role == PlanetModuleRoleType::CapitalShipFactory;
        const bool isRelated =
            (isFrigateFactory && (kind == ActionKind::BuildFrigate || kind == ActionKind::FrigateFactoryPlanet)) ||
            (isCapitalShipFactory &&
             (kind == ActionKind::BuildCapitalShip || kind == ActionKind::CapitalShipFactoryPlanet)) ||
            ((isFrigateFactory || isCapitalShipFactory) && kind == ActionKind::SetRallyPoint);
        // For a frigate factory, BuildFrigate and SetRallyPoint give the planet while
        // BuildCapitalShip gives null. A module always returns here and never reaches the
        // constructor test below. Whether the planet may act is not settled here; GetActingEntity
        // tests that.
        return isRelated ? module->GetPlanet() : nullptr;
    }
    if (kind == ActionKind::BuildModule && IsModuleConstructor(entity))
        return entity.GetIModuleConstructor()->GetPlanet();
    return nullptr;
}

Entity* GetEntityForAction(const Selection& selection, ActionKind kind)
{
    Entity* subSelected = selection.GetSubSelectedEntity();
    // Other selected entities are not asked, even when the sub-selected one cannot act.
    return subSelected ? GetActingEntity(*subSelected, kind) : nullptr;
}

Entity* GetAnyEntityForAction(const Selection& selection, ActionKind kind)
{
    if (Entity* acting = GetEntityForAction(selection, kind))
        return acting;
    // The sub-selected entity has precedence over the selection order. If the loop meets it again,
    // it fails again and the search moves on.
    for (Entity* element : selection.GetSelectedEntities())
        if (Entity* acting = GetActingEntity(*element, kind))
            return acting;
    return nullptr;
}

EntityList GetSelectedEntitiesForAction(const Selection& selection, ActionKind kind)
{
    EntityList result;
    for (Entity* entity : selection.GetSelectedEntities())
    {
        // Related entities are not tried here, so a selected factory does not put its planet in
        // the list.
        if (CanEntityPerformAction(entity, kind, true, false))
            result.PushBack(entity);
        const IPlanet* planet = entity->GetIPlanet();
        // Only Squads goes on to a planet's modules. They are judged one by one, whether or not
        // the planet itself passed the test above.
        if (kind != ActionKind::Squads || !planet)
            continue;
        for (Entity* module : planet->GetModules().GetAllModules())
            if (CanEntityPerformAction(module, kind, true, false))
                result.PushBack(module);
    }
    return result;
}

} // namespace Velk
