/*
 * Turns the order at the front of a unit's queue into a running routine, and pushes orders of the
 * unit's own when it has nothing more pressing to do. The fast step updates movement and weapons,
 * then completes or advances the front order through its routine. The slow step works by way of
 * the queue: its decisions become pushed orders, whose routines are begun in
 * BeginFrontOrderRoutine and ended in EndAllRoutines. The autonomous steps run in a fixed sequence
 * and read the front order afresh, so an earlier step's push can change what a later one does.
 */
#include "game/ai/units/OrderAI.h"

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// An idle unit that stands farther than this many of its radii from its home goes back.
constexpr float homeRadii = 4.0f;

/// Galaxy units between the centres within which a unit joins the fight of the unit that it escorts.
constexpr float escortAssistDistance = 7500.0f;

bool IsAntiFighterFrigate(Entity& entity)
{
    // The type test has to come first: it is what makes the cast of the definition to FrigateDef
    // valid.
    return entity.GetEntityType() == EntityType::Frigate &&
           static_cast<const FrigateDef&>(entity.GetDefinition()).frigate.roleType == FrigateRoleType::AntiFighter;
}

/// Cargo ships run their trade and nothing else; module constructors are no cargo ships.
bool IsCargoShip(Entity& entity)
{
    return entity.GetEntityType() == EntityType::Frigate &&
           static_cast<const FrigateDef&>(entity.GetDefinition()).cargoShip.IsCargoShip();
}

// Both entities need a spatial part. Their radii are not taken off the result.
float GetDistanceBetweenCentres(Entity& a, Entity& b)
{
    return GalaxyPosition::GetVectorToAbsolute(a.GetISpatial()->GetBasis().position,
                                               b.GetISpatial()->GetBasis().position)
        .GetLength();
}

/// The vector less its part along the unit axis.
Vector3 RemoveComponentAlong(const Vector3& vector, const Vector3& axis)
{
    // The axis must have length 1. For (3, 4, 0) and the axis (0, 1, 0) the part along it is 4,
    // which leaves (3, 0, 0). The sums are done in double and narrowed once at the end.
    const double along = Vector3::DotUnrounded(vector, axis);
    return {float(vector.x - along * axis.x), float(vector.y - along * axis.y), float(vector.z - along * axis.z)};
}

} // namespace

OrderAI::OrderAI(Entity& owner) : owner(owner), attack(owner), bomb(owner), explore(owner), move(owner), ability(owner)
{}

IOrder& OrderAI::GetOrder() const
{
    // The order AI is part of its owner's order queue.
    return *owner.GetIOrder();
}

// OrderType::None is what the steps below take for an idle unit.
OrderType OrderAI::GetFrontOrderType() const
{
    return GetOrder().GetCurrentOrderType();
}

// A channelling buff or a hyperspace jump stops the unit in both modes. The strict flag makes a
// difference only for a disabled module: without it the module may act whatever its front order
// is, with it only while that order is a use of an ability.
bool OrderAI::CanAct(bool strict) const
{
    const IBuffContainer* buffs = owner.GetIBuffContainer();
    if (buffs && buffs->HasChannellingBuff())
        return false;
    if (IsEntityInHyperspace(&owner))
        return false;
    const IPlanetModule* module = owner.GetIPlanetModule();
    // Ships and squads are settled here; the functional state below concerns modules alone.
    if (!module)
        return true;
    switch (module->GetFunctionalState())
    {
    case IPlanetModule::FunctionalState::Working:
        return true;
    case IPlanetModule::FunctionalState::Disabled:
    {
        // A module disabled by its buffs still uses its abilities.
        const OrderType front = GetFrontOrderType();
        return !strict || front == OrderType::UseTargetAbility || front == OrderType::UseTargetAbilityAuto;
    }
    // A module in any other state may not act in either mode.
    default:
        return false;
    }
}

// User and automatic forms of an order share one routine, and the movement orders all share the
// move routine. The result points at a member, so it lives as long as this object and must not be
// deleted.
Routine* OrderAI::GetRoutineForOrderType(OrderType order)
{
    switch (order)
    {
    case OrderType::Attack:
    case OrderType::AttackAuto:
        return &attack;
    case OrderType::Bomb:
    case OrderType::BombAuto:
        return &bomb;
    case OrderType::Explore:
        return &explore;
    case OrderType::MoveTolerance:
    case OrderType::MoveArbitrary:
    case OrderType::MoveArbitraryAuto:
    case OrderType::ForceHyperspace:
    case OrderType::ExitGravityWell:
    case OrderType::Retreat:
        return &move;
    case OrderType::UseTargetAbility:
    case OrderType::UseTargetAbilityAuto:
        return &ability;
    default:
        return nullptr;
    }
}

void OrderAI::UpdateFast(float dt)
{
    // Movement and weapons come before the CanAct test, so they are updated even while the unit is
    // channelling or in hyperspace.
    if (IMove* movement = owner.GetIMove())
        movement->Update();
    // Anti-fighter frigates keep up with strike craft on every fast step; everything else chooses on its slow one.
    if (IAttacker* attacker = owner.GetIAttacker())
    {
        if (IsAntiFighterFrigate(owner))
            attacker->UpdateTargets();
        // Weapons follow the targets, so an anti-fighter frigate's weapons are updated with the
        // targets chosen in this same step.
        attacker->UpdateWeapons();
    }
    if (!CanAct(true))
        return;

    // A routine's end completes the order that it served, and the next order's start begins its routine.
    Routine* routine = GetRoutineForOrderType(GetFrontOrderType());
    // An order without a routine, such as Dock, is neither advanced nor completed here.
    if (!routine)
        return;
    // The test precedes the update, so a routine that finishes during its update has its order
    // completed on a later fast step, not on the same one.
    if (routine->IsDone())
        GetOrder().CompleteFrontOrder();
    else
        routine->Update(dt);
}

void OrderAI::UpdateSlow()
{
    // The second branch is reached only by a disabled module whose front order is not a use of an
    // ability. It may still cast and switch off abilities, but does not attack, assist or go home.
    if (CanAct(true))
        UpdateAutonomous();
    else if (CanAct(false) && !IsCargoShip(owner) && GetFrontOrderType() != OrderType::AutoDock)
    {
        AutoCastAbility();
        AutoToggleOffAbilities();
    }
}

// A cargo ship gets nothing from this but the idle facing. A unit that is docking automatically
// has its squad docking looked after, and the rest waits until that order has left the front.
void OrderAI::UpdateAutonomous()
{
    if (!IsCargoShip(owner))
        UpdateSquadDocking();
    if (!IsCargoShip(owner) && GetFrontOrderType() != OrderType::AutoDock)
    {
        AutoSpendAbilityPoints();
        // Targets are refreshed before UpdateAutoAttack, which acts on the current one.
        // Anti-fighter frigates are left out because the fast step has refreshed theirs already.
        if (IAttacker* attacker = owner.GetIAttacker(); attacker && !IsAntiFighterFrigate(owner))
            attacker->UpdateTargets();
        AutoCastAbility();
        AutoToggleOffAbilities();
        UpdateAutoAttack();
        AssistEscortedEntity();
        ReturnToPreAutoActionPosition();
    }
    FaceIdleDirection();
}

void OrderAI::UpdateSquadDocking()
{
    // HandleSquadsBeforeHyperspace is called on every slow step for a carrier that can move and
    // jump. The relaunch is tried only when it answers false, so squads are not sent out while it
    // still has them in hand.
    if (CanEntityHaveSquads(owner) && owner.GetIMove())
        if (IHyperspace* hyperspace = owner.GetIHyperspace())
            if (!owner.GetISquadOwner()->HandleSquadsBeforeHyperspace())
                hyperspace->RelaunchSquadsForLocalTarget();

    // From here on the unit may itself be a squad. One that has lost its carrier can never finish
    // a Dock order, so a launch replaces it; under any other front order the squad is left alone.
    const ISquad* squad = owner.GetISquad();
    Entity* carrier = squad ? squad->GetSquadOwner() : nullptr;
    if (squad && (!carrier || IsEntityDead(*carrier)) && GetFrontOrderType() == OrderType::Dock)
        GetOrder().PushLaunchOrder(IOrder::replaceAndLeaveFormation);
}

// Works from the target that the attacker part already holds and chooses none itself. Bombing goes
// before attacking.
void OrderAI::UpdateAutoAttack()
{
    const IAttacker* attacker = owner.GetIAttacker();
    if (!attacker || !IsAutoAttackAllowed(owner))
        return;

    // User orders and automatic ability uses are not interrupted.
    const OrderType front = GetFrontOrderType();
    // An idle unit and one on AttackAuto or MoveArbitraryAuto can be interrupted; one on Attack or
    // on UseTargetAbilityAuto cannot.
    const bool interruptible =
        front == OrderType::None || (IsAutoOrderType(front) && front != OrderType::UseTargetAbilityAuto);
    Entity* target = attacker->GetCurrentTarget();
    // Wanting to bomb takes this branch even when BombAuto is already in front and nothing is
    // pushed. The attack branch is then not tried, so a current target does not pull the unit off
    // its bombing run.
    if (interruptible && WantsToAutoBomb())
    {
        Entity* orbitBody = GetEntityOrbitBody(&owner);
        if (front != OrderType::BombAuto && orbitBody)
            GetOrder().PushAutoBombOrder(orbitBody, IOrder::replaceAndLeaveFormation, true);
    }
    else if (interruptible && front != OrderType::AttackAuto && target)
        GetOrder().PushAutoAttackOrder(target, IOrder::replaceAndLeaveFormation, true);
    RetargetAutoAttack();
}

bool OrderAI::WantsToAutoBomb() const
{
    if (!CanEntityBomb(&owner))
        return false;
    // A capital ship stops wanting to bomb as soon as its current target is one that matters in
    // combat. A target that does not matter leaves it free to bomb.
    if (owner.GetICapitalShip())
    {
        Entity* target = owner.GetIAttacker() ? owner.GetIAttacker()->GetCurrentTarget() : nullptr;
        if (target && IsEntityCombatRelevant(*target))
            return false;
    }
    else if (owner.GetEntityType() == EntityType::Frigate &&
             static_cast<const FrigateDef&>(owner.GetDefinition()).frigate.roleType != FrigateRoleType::Siege)
        return false;
    return CanEntityBombPlanet(&owner, GetEntityOrbitBody(&owner), true, true);
}

// Keeps an automatic attack on the attacker's current target as that changes. With no current
// target the order in front stays as it is, and a user's Attack order is never redirected here.
void OrderAI::RetargetAutoAttack()
{
    const IOrder::OrderSegment* front = GetOrder().GetFrontOrder();
    const IAttacker* attacker = owner.GetIAttacker();
    if (!attacker || !front || front->order != OrderType::AttackAuto || !front->target)
        return;
    Entity* target = attacker->GetCurrentTarget();
    if (target && target != front->target)
        GetOrder().TryPushAutoAttackOrder(target);
}

// Applies only while a MoveTolerance order is in front and the movement's first leg follows an
// entity. Both pushes pass keepQueue, where UpdateAutoAttack passes replaceAndLeaveFormation.
void OrderAI::AssistEscortedEntity()
{
    const IMove* movement = owner.GetIMove();
    const IMove::MoveSegment* leg = movement ? movement->GetFrontSegment() : nullptr;
    if (IWeaponOwner::GetWeaponCount(owner) == 0 || !leg || !leg->target || !leg->follow ||
        GetFrontOrderType() != OrderType::MoveTolerance)
        return;

    Entity& escorted = *leg->target;
    // The limit itself is outside: at 7499 units the unit helps, at 7500 it does not.
    if (!(GetDistanceBetweenCentres(owner, escorted) < escortAssistDistance))
        return;
    const IAttacker* escortedAttacker = escorted.GetIAttacker();
    const IDamage* escortedDamage = escorted.GetIDamage();
    // Either sign is enough, so an escorted ship that is being shot at without fighting back still
    // gets help.
    const bool inCombat = (escortedAttacker && escortedAttacker->IsInCombat()) ||
                          (escortedDamage && escortedDamage->WasRecentlyDamaged());
    if (!inCombat)
        return;

    // A bomber escorts a bomber by joining its bombing; the escorted ship is bombing while its salvo comes round.
    if (CanEntityBomb(&escorted) && CanEntityBomb(&owner) && escorted.GetIBombPlanet()->IsWaitingForNextSalvo())
    {
        GetOrder().TryPushAutoBombOrder(escorted.GetIBombPlanet()->GetBombingTarget(), IOrder::keepQueue, false);
        // The unit leaves here whether or not the bombing order was accepted, so it is not given
        // an attack order in the same step.
        return;
    }

    const IAttacker* own = owner.GetIAttacker();
    // An escorted ship with an attacker part decides the target, even when it has none at the
    // moment, and then nothing is pushed. The unit's own target counts only when the escorted ship
    // has no attacker part.
    Entity* target = escortedAttacker ? escortedAttacker->GetCurrentTarget() : own ? own->GetCurrentTarget() : nullptr;
    if (target)
        GetOrder().TryPushAutoAttackOrder(target, IOrder::keepQueue, false);
}

void OrderAI::AutoSpendAbilityPoints()
{
    ICapitalShip* ship = owner.GetICapitalShip();
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    const Galaxy* galaxy = owner.GetGalaxy();
    const int playerIndex = GetOwnerPlayerIndex(&owner);
    if (!ship || !abilities || !galaxy || playerIndex == -1 || !GetOwnerPlayer(&owner))
        return;
    // The computer's command overrides the ship's own switch, which is consulted only when the
    // player is in charge.
    const bool commandedByComputer = galaxy->GetCombatPlayers().IsUnitAIControlActive(playerIndex);
    if (!commandedByComputer && !ship->IsAutoSpendAbilityPointsEnabled())
        return;

    // Starting the best level at -1 keeps unlearnt abilities, whose level is -1, from being chosen
    // in the loop. Levels of -1, 0 and 1 pick the third slot; of two equal levels the earlier slot
    // wins, because the comparison is strict.
    int chosen = -1;
    int bestLevel = -1;
    FixedVector<int, IAbilityContainer::slotCount> candidates;
    for (int slot = 0; slot < IAbilityContainer::slotCount; ++slot)
    {
        const IAbility* ability = abilities->FindAbilityPart(slot);
        if (!ability || ship->CanUpgradeAbility(slot, false, false) != AbilityUpgradeStatus::Allowed)
            continue;
        // An upgradable ultimate ability ends the search at once, whatever levels the other slots
        // have.
        if (ability->GetDefinition().isUltimateAbility)
        {
            chosen = slot;
            break;
        }
        if (const int level = ability->GetLevel(false); level > bestLevel)
        {
            chosen = slot;
            bestLevel = level;
        }
        // Learnt abilities are listed too, but the list is read only if no slot was chosen, and
        // then every entry is still unlearnt.
        candidates.PushBack(slot);
    }
    if (chosen == -1)
    {
        // Nothing upgradable has been learnt yet: one is learnt at random.
        if (candidates.IsEmpty())
            return;
        // The draw is scaled to an index. With 3 candidates a product that comes to 3 would lie
        // past the end, so it is held to 2, the last index. Drawing advances the shared simulation
        // stream, so a draw added or dropped here shifts the ones after it.
        const int count = candidates.GetCount();
        const float draw = RandomStreams::Get().simulation.GetFloat();
        chosen = candidates[std::min(count - 1, ToInt(float(double(draw) * count)))];
    }

    ship->SpendAbilityPoint(chosen);
    // Read after the point is spent: level 0 now means that the ability has just been learnt. Only
    // then is auto-cast switched on for a player's ship. A later upgrade gives level 1 or more and
    // leaves the player's setting alone.
    IAbility& ability = *abilities->FindAbilityPart(chosen);
    if (!commandedByComputer && ability.GetDefinition().isAutoCastAvailable && ability.GetLevel(false) == 0 &&
        !ability.IsAutoCastEnabled(false))
        ability.SetAutoCastEnabled(true);
}

void OrderAI::AutoCastAbility()
{
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    // A unit without a player casts nothing, and neither does one whose orders already name an
    // ability, so automatic uses do not pile up.
    if (!owner.GetIAbilityContainer() || !owned || owned->GetPlayerIndex() == -1 ||
        GetOrder().GetCurrentAbilityDefName().IsSet())
        return;

    // One ability is drawn per call. If it finds no target, the others are not tried until the
    // next slow step.
    Entity* abilityEntity = PickRandomAutoCastAbility();
    if (!abilityEntity)
        return;
    // FindAutoCastTarget fills this in by reference. The condition runs it before the push reads
    // the target.
    Entity* target = nullptr;
    if (IsAutoCastTargetFound(abilityEntity->GetIAbility()->FindAutoCastTarget(target, false)))
        GetOrder().PushAutoUseTargetAbilityOrder(abilityEntity->GetDefinition().GetName(), target, IOrder::keepQueue);
}

void OrderAI::AutoToggleOffAbilities()
{
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    if (!abilities)
        return;
    for (Entity* abilityEntity : abilities->GetAbilities())
    {
        const IAbility* ability = abilityEntity ? abilityEntity->GetIAbility() : nullptr;
        // An ability that is on while its auto-cast is off was not left to the unit to manage, so
        // it stays on.
        if (!ability || !ability->IsAutoCastEnabled(false) || !ability->IsToggledOn())
            continue;
        Entity* target = nullptr;
        if (!IsAutoCastTargetFound(ability->FindAutoCastTarget(target, true)))
            GetOrder().PushAutoUseTargetAbilityOrder(abilityEntity->GetDefinition().GetName(), target, IOrder::replace);
    }
}

Entity* OrderAI::PickRandomAutoCastAbility() const
{
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    if (!abilities)
        return nullptr;
    FixedVector<Entity*, IAbilityContainer::slotCount> candidates;
    for (Entity* abilityEntity : abilities->GetAbilities())
    {
        // The container may hold empty entries, which are passed over.
        const IAbility* ability = abilityEntity ? abilityEntity->GetIAbility() : nullptr;
        if (ability && ability->IsAutoCastEnabled(false) &&
            ability->GetCanUseStatus(false, nullptr, false) == CanUseAbilityStatus::CanUse)
            candidates.PushBack(abilityEntity);
    }
    if (candidates.IsEmpty())
        return nullptr;
    // The same scaling as in AutoSpendAbilityPoints: with 4 candidates a product of 4 is held to
    // index 3.
    const int count = candidates.GetCount();
    const float draw = RandomStreams::Get().simulation.GetFloat();
    return candidates[std::min(count - 1, ToInt(float(double(draw) * count)))];
}

// Two situations send a unit home: an automatic order that is alone in the queue and has taken it
// too far, or idleness away from its place. With further orders queued behind an automatic one it
// stays out, since it has somewhere else to go.
void OrderAI::ReturnToPreAutoActionPosition()
{
    if (!owner.GetIMove() || !owner.GetISpatial())
        return;

    IOrder& order = GetOrder();
    if (order.IsFrontOrderAutomatic() && order.GetOrderSegments().GetCount() == 1)
    {
        const IAttacker* attacker = owner.GetIAttacker();
        // Units that can move to attack are judged by distance from home. The others are judged
        // further down by whether they are at the same orbit body as their fleet leader's order.
        if (attacker && attacker->CanMoveToAttack())
        {
            // A squad arrives as its first fighter does.
            const ISquad* squad = owner.GetISquad();
            Entity* mover = squad ? squad->GetFirstFighter() : &owner;
            if (!mover)
                return;
            const IShipPhysics* physics = mover->GetIShipPhysics();
            const float arrival = physics ? physics->GetArrivalDistance() : 0.0f;
            // The larger value counts, so a unit that has stopped within its arrival distance is
            // not taken to be away. With an attack distance of 5000 and an arrival distance of
            // 800, it is sent home beyond 5000.
            if (IsAwayFromHome(std::max(attacker->GetAutoAttackDistance(), arrival)))
                ReturnHome();
            return;
        }
        const IFleetMember* member = owner.GetIFleetMember();
        Entity* leader = member ? member->GetFleetLeader() : nullptr;
        // A unit without a leader, or one that leads the fleet itself, has nobody to catch up with
        // and stays.
        if (leader && leader != &owner)
        {
            const IChild* child = owner.GetIChild();
            // A unit without a child part counts as being at no orbit body. That equals a leader's
            // order target that has none either, and the unit then stays.
            if ((child ? child->GetOrbitBody() : nullptr) != GetOrbitBodyOfOrderTarget(leader, owner))
                ReturnHome();
        }
        return;
    }

    if (GetFrontOrderType() != OrderType::None)
        return;
    // A squad goes home only with a fighter out that is not forming up.
    if (const ISquad* squad = owner.GetISquad())
    {
        Entity* lead = squad->GetFirstUndockedFighter();
        if (!lead || lead->GetIFighter()->GetFighterAI().IsFormingUp())
            return;
    }
    // With a radius of 250 the unit goes home from beyond 1000 units; at exactly 1000 it stays.
    if (IsAwayFromHome(float(double(homeRadii) * owner.GetISpatial()->GetRadius())))
        ReturnHome();
}

bool OrderAI::IsAwayFromHome(float reach) const
{
    const GalaxyPosition home = GetOrder().GetPreAutoActionPosition();
    const float distance =
        GalaxyPosition::GetVectorToAbsolute(home, owner.GetISpatial()->GetBasis().position).GetLength();
    return distance > reach;
}

// The target is cleared even if no home entity is recorded; the move needs one. The destination is
// an offset from that entity, not a fixed point in the galaxy.
void OrderAI::ReturnHome()
{
    IOrder& order = GetOrder();
    if (IAttacker* attacker = owner.GetIAttacker())
        attacker->ClearAITarget();
    if (Entity* home = order.GetPreAutoActionTarget())
        order.PushAutoMoveArbitraryOrder(home, order.GetPreAutoActionOffset(), IOrder::replaceAndLeaveFormation);
}

void OrderAI::FaceIdleDirection()
{
    IMove* movement = owner.GetIMove();
    // Any order at all, automatic or not, takes precedence over the idle facing.
    if (!movement || GetFrontOrderType() != OrderType::None)
        return;

    // Level with the orbit body's plane, where there is one.
    Vector3 direction = GetOrder().GetIdleFacingDirection();
    const IChild* child = owner.GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    if (const ISpatial* bodySpatial = body ? body->GetISpatial() : nullptr)
        direction = RemoveComponentAlong(direction, bodySpatial->GetBasis().rotation.up);
    // The direction is passed on without being brought back to length 1: (0.6, 0.8, 0) over a body
    // whose up axis is (0, 1, 0) becomes (0.6, 0, 0).
    movement->AddFaceDirectionSegment(direction);
}

void OrderAI::BeginFrontOrderRoutine()
{
    if (Routine* routine = GetRoutineForOrderType(GetFrontOrderType()))
        routine->Begin();
    // Fighters are told of the change even when no routine serves the new order, as with Dock, and
    // after the squad's own routine has begun.
    if (const ISquad* squad = owner.GetISquad())
        for (Entity* fighter : squad->GetFighters())
            fighter->GetIFighter()->GetFighterAI().OnSquadOrderChanged();
}

void OrderAI::EndAllRoutines()
{
    // All five are ended without asking which one runs, so a routine's End has to cope with not
    // having begun. The casts give the braced list a single element type, without which the loop
    // would not compile.
    for (Routine* routine :
         {static_cast<Routine*>(&attack), static_cast<Routine*>(&bomb), static_cast<Routine*>(&explore),
          static_cast<Routine*>(&move), static_cast<Routine*>(&ability)})
        routine->End();
    // CanAct refuses while a channelling buff is on, so one left behind would hold up the next
    // order's routine.
    if (IBuffContainer* buffs = owner.GetIBuffContainer())
        buffs->EndChannellingBuffs();
    if (const ISquad* squad = owner.GetISquad())
        for (Entity* fighter : squad->GetFighters())
            fighter->GetIFighter()->GetFighterAI().EndAllRoutines();
}

void OrderAI::DescribeState(Fields& fields)
{
    attack.DescribeState(fields);
    bomb.DescribeState(fields);
    explore.DescribeState(fields);
    move.DescribeState(fields);
    ability.DescribeState(fields);
}

} // namespace Velk
