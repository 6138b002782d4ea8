/*
 * Turns a click made while a target is being picked into a call on InterfaceOrders. Entering a
 * mode stores who acts and with what, and the performing methods later combine that stored state
 * with the target they are handed. The caller passes the mode to perform, which need not be the
 * stored one, but the caster, slot, planet and module definition come from the stored fields. The
 * performing methods are const, so leaving the mode after a click is up to the caller.
 */
#include "game/hud/interface/PendingAction.h"

#include "game/entity/Entity.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/interface/InterfaceOrders.h"
#include "game/hud/selection/Selection.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/view/camera/CursorTargetPoints.h"

namespace Velk
{

// Clears every argument even when the mode stays the same, so entering a mode again never keeps
// the caster, slot, planet or definition of the last one.
void PendingAction::SetMode(TargetingMode newMode)
{
    mode = newMode;
    abilityCaster = nullptr;
    modulePlanet = nullptr;
    abilityIndex = -1;
    moduleDefName = {};
}

void PendingAction::EnterAbilityTargetMode(Entity* caster, int newAbilityIndex)
{
    // This comes before the assignments, since it resets the caster and the slot; called after
    // them, it would wipe what was just stored.
    SetMode(TargetingMode::UseAbility);
    abilityCaster = caster;
    abilityIndex = newAbilityIndex;
}

void PendingAction::EnterModulePlacementMode(Entity* planet, const EntityDefName& newModuleDefName)
{
    SetMode(TargetingMode::PlaceModule);
    modulePlanet = planet;
    moduleDefName = newModuleDefName;
}

// The fields are plain pointers that own nothing, so this has to run before the entity is
// destroyed. The mode's arguments and the aimed target are tested apart: losing only the target
// clears the aim and leaves the mode running.
void PendingAction::ForgetEntity(const Entity& entity)
{
    if (abilityCaster == &entity || modulePlanet == &entity)
        SetMode(TargetingMode::NoTargeting);
    // The frozen target may name it as the actor or as the target.
    if (modeTarget.actingEntity == &entity || modeTarget.target.entity == &entity)
        modeTarget = {};
}

// A non-null outValid turns the call into a question, and null gives the order. When the target
// resolves to nothing, or the mode is NoTargeting, outValid is left unwritten, so the caller sets
// its starting value.
void PendingAction::PerformModeActionOnEntity(InterfaceOrders& orders, Entity& target, TargetingMode actionMode,
                                              bool* outValid) const
{
    Entity* resolved = orders.ResolveOrderTarget(&target);
    if (!resolved)
        return;
    switch (actionMode)
    {
    case TargetingMode::Attack:
        orders.OrderAttackTarget(*resolved, outValid);
        break;
    case TargetingMode::Move:
        orders.OrderMoveToTarget(*resolved, outValid);
        break;
    case TargetingMode::UseAbility:
        orders.OrderUseAbilityOnTarget(abilityCaster, abilityIndex, *resolved, outValid);
        break;
    case TargetingMode::PlaceModule:
        orders.OrderPlaceModuleOnTarget(modulePlanet, *resolved, outValid, moduleDefName);
        break;
    // The rally point and ping orders take no outValid, so the question is answered here: whatever
    // entity the target resolved to is valid, and nothing is sent.
    case TargetingMode::SetRallyPoint:
        if (outValid)
            *outValid = true;
        else
            orders.SetRallyPointToEntity(resolved);
        break;
    case TargetingMode::Ping:
        if (outValid)
            *outValid = true;
        else
            orders.SendPing(*resolved);
        break;
    case TargetingMode::PingAllyAttack:
        orders.SendPingAllyRequest(resolved, outValid, AllyRequestType::AttackPlanet);
        break;
    case TargetingMode::PingAllyDefend:
        orders.SendPingAllyRequest(resolved, outValid, AllyRequestType::DefendPlanet);
        break;
    case TargetingMode::NoTargeting:
        break;
    }
}

// Always gives orders, as it passes null for outValid, and hands the targets on without resolving
// them first. With three targets, Attack receives all three, while Move, an ability or a ping
// receives only the first.
void PendingAction::PerformModeActionOnEntities(InterfaceOrders& orders, const EntityList& targets,
                                                TargetingMode actionMode) const
{
    if (targets.IsEmpty())
        return;
    // Only a list with at least one entry has a front to dereference, so the empty check has to
    // stay above this.
    Entity& first = *targets.Front();
    switch (actionMode)
    {
    case TargetingMode::Attack:
        orders.OrderAttackTargets(targets);
        break;
    case TargetingMode::Move:
        orders.OrderMoveToTarget(first, nullptr);
        break;
    case TargetingMode::UseAbility:
        orders.OrderUseAbilityOnTarget(abilityCaster, abilityIndex, first, nullptr);
        break;
    case TargetingMode::PlaceModule:
        orders.OrderPlaceModuleOnTarget(modulePlanet, first, nullptr, moduleDefName);
        break;
    case TargetingMode::SetRallyPoint:
        orders.SetRallyPointToEntity(&first);
        break;
    case TargetingMode::Ping:
        orders.SendPing(first);
        break;
    case TargetingMode::PingAllyAttack:
        orders.SendPingAllyRequest(&first, nullptr, AllyRequestType::AttackPlanet);
        break;
    case TargetingMode::PingAllyDefend:
        orders.SendPingAllyRequest(&first, nullptr, AllyRequestType::DefendPlanet);
        break;
    case TargetingMode::NoTargeting:
        break;
    }
}

Cursor::RenderState PendingAction::GetCursorForMode(TargetingMode mode)
{
    switch (mode)
    {
    case TargetingMode::Attack:
        return Cursor::RenderState::Attack;
    case TargetingMode::Move:
        return Cursor::RenderState::Move;
    case TargetingMode::UseAbility:
        return Cursor::RenderState::UseAbility;
    case TargetingMode::PlaceModule:
        return Cursor::RenderState::PlaceModule;
    case TargetingMode::SetRallyPoint:
        return Cursor::RenderState::SetRallyPoint;
    case TargetingMode::Ping:
        return Cursor::RenderState::Ping;
    case TargetingMode::PingAllyAttack:
        return Cursor::RenderState::AllyPingAttack;
    case TargetingMode::PingAllyDefend:
        return Cursor::RenderState::AllyPingDefend;
    case TargetingMode::NoTargeting:
        break;
    }
    // NoTargeting leaves the switch and ends here, as would a value that has no case.
    return Cursor::RenderState::Normal;
}

// Only attacking and moving have a cursor of their own here; every other mode shows the normal
// one.
Cursor::RenderState PendingAction::GetCursorForDefaultAction(TargetingMode action)
{
    switch (action)
    {
    case TargetingMode::Attack:
        return Cursor::RenderState::RightClickAttack;
    case TargetingMode::Move:
        return Cursor::RenderState::RightClickMove;
    default:
        return Cursor::RenderState::Normal;
    }
}

void PendingAction::PerformModeActionAtPosition(InterfaceOrders& orders, TargetingMode actionMode,
                                                const ModeTarget& target) const
{
    // Both parts are needed: the entity is the body that the order names, and the offset is the
    // point relative to it. A target that is only an entity gives no order here.
    if (!target.target.useOffset || !target.target.entity)
        return;
    if (actionMode == TargetingMode::PlaceModule)
        PlaceModuleAt(orders, target);
    else if (actionMode == TargetingMode::Move)
        orders.OrderMoveToPosition(*target.target.entity, GetTargetOffsetPoint(target.target));
    else if (actionMode == TargetingMode::SetRallyPoint)
        orders.SetRallyPointToPosition(*target.target.entity, GetTargetOffsetPoint(target.target));
}

// Works on the stored planet and definition, so it does nothing unless a placement mode has set
// both. The order is sent only after the planet's modules accept the very position that it
// carries.
void PendingAction::PlaceModuleAt(InterfaceOrders& orders, const ModeTarget& target) const
{
    IPlanet* planetPart = modulePlanet ? modulePlanet->GetIPlanet() : nullptr;
    // Extractors stand on their asteroids, which a click on the asteroid places.
    if (!planetPart || !moduleDefName.IsSet() || !planetPart->GetModules().NeedsPlacementPosition(moduleDefName))
        return;
    const GalaxyPosition position = GetTargetPosition(target.target);
    // The check runs with messages on, so it belongs to an actual click; calling it on every frame
    // for a preview would repeat them.
    if (planetPart->GetModules().GetCanPlaceModuleStatus(moduleDefName, position, nullptr, {.showMessages = true}) !=
        CanBuildPlanetModuleStatus::CanBuild)
        return;
    orders.OrderPlaceModuleAtPosition(*modulePlanet, position, moduleDefName);
}

// For an ability or a module, being able to act is not enough: the entity that the selection now
// yields must be the stored one. If the mode began with caster A and the new selection yields B,
// the result is false, even if B has the same ability. Attack and Move only need some selected
// entity that can act, and a plain ping depends on no selection.
bool PendingAction::IsKeptFor(const Selection& selection, bool mayRequestAlly) const
{
    switch (mode)
    {
    case TargetingMode::Attack:
        return !GetSelectedEntitiesForAction(selection, ActionKind::Attack).IsEmpty();
    case TargetingMode::Move:
        return !GetSelectedEntitiesForAction(selection, ActionKind::Move).IsEmpty();
    case TargetingMode::UseAbility:
        return GetEntityForAction(selection, ActionKind::UseAbility) == abilityCaster;
    case TargetingMode::PlaceModule:
        return GetEntityForAction(selection, ActionKind::BuildModule) == modulePlanet;
    case TargetingMode::SetRallyPoint:
        return GetEntityForAction(selection, ActionKind::SetRallyPoint) != nullptr;
    case TargetingMode::PingAllyAttack:
    case TargetingMode::PingAllyDefend:
        return mayRequestAlly;
    case TargetingMode::Ping:
    case TargetingMode::NoTargeting:
        break;
    }
    return true;
}

} // namespace Velk
