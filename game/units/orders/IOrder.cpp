/*
 * Keeps a unit's queue of orders and carries out the one at its front. The Push methods build a
 * segment and hand it to PushNewOrder, which may refuse it, clears the queue as the mode asks, and
 * adds it at the back or the front. StartFrontOrder wipes the unit's current targets and movement,
 * runs the matching Execute method once and begins the routine in orderAI, which UpdateFast then
 * drives. Orders are stopped through StopCurrentOrder while they are still in the queue, because
 * the reset looks up the front order's ability. Beside the queue stands a remembered place,
 * anchored to another entity, to which the unit can return after automatic actions.
 */
#include "game/units/orders/IOrder.h"

#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/TurnFields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/TutorialEvents.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/PlanetFilters.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/SyncLog.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IBombPlanetDefinition.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/squads/ISquad.h"

namespace Velk
{
namespace
{

/// Below this squared length a remembered formation direction is no direction.
constexpr float minFormationDirectionLengthSquared = 0.1f;

Vector3 GetForwardDirection(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetBasis().rotation.forward : Vector3();
}

/// From a's position to b's.
Vector3 GetVectorBetweenEntities(Entity& a, Entity& b)
{
    // Either entity without a spatial part gives a default vector rather than a failure, so
    // callers need not test first.
    const ISpatial* from = a.GetISpatial();
    const ISpatial* to = b.GetISpatial();
    if (!from || !to)
        return {};
    return GalaxyPosition::GetVectorTo(from->GetBasis().position, to->GetBasis().position);
}

// Null both for an entity that is no child and for one that is outside the well of any body;
// callers treat the two alike.
Entity* GetOrbitBody(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

// The pointer leads into the entity's own basis, so it follows the entity and must not outlive it.
const GalaxyPosition* FindPosition(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? &spatial->GetBasis().position : nullptr;
}

// These orders go to an exact place, so MakeMoveSegment turns the arrival tolerance off for them.
bool IsMoveArbitrary(OrderType order)
{
    return order == OrderType::MoveArbitrary || order == OrderType::MoveArbitraryAuto;
}

} // namespace

// The segment.

void IOrder::OrderSegment::Describe(Fields& fields)
{
    DescribeEntityRef(fields, "m_owner", owner, EntityKinds::orderHolder);
    fields.NumberOrInvalid("m_order", order, numbersOf<OrderType>);
    DescribeEntityRef(fields, "m_target", target, EntityKinds::spatial);
    DescribeEntityRef(fields, "m_exitGravityWellTarget", exitGravityWellTarget, EntityKinds::spatial);
    fields("m_reachTolerance", reachTolerance, galaxyDistance);
    fields("m_willAcceptCloser", willAcceptCloser);
    fields("m_offset", offset, galaxyDistance);
    fields("abilityIndex", abilityIndex);
    fields("destinationPos", destinationPos);
    // The way that a formation faces, which its members' places are turned by.
    DescribeDirection(fields, "formationDirection", formationDirection);
}

// Turns the order into a movement leg, which is also how this code works out where an order ends.
// The target is passed apart from the segment's own, so a caller may aim the same order elsewhere.
IMove::MoveSegment IOrder::OrderSegment::MakeMoveSegment(Entity* segmentTarget) const
{
    IMove::MoveSegment segment;
    segment.owner = owner;
    segment.goToPosition = true;
    segment.target = segmentTarget;
    segment.offset = offset;
    const IFormationMember* member = owner ? owner->GetIFormationMember() : nullptr;
    // A formation member goes to its own slot, not to the shared point. With an order offset of
    // (100, 0, 0) and a slot offset of (0, 0, 50) it heads for (100, 0, 50) from the target.
    if (member && member->GetFormation())
        segment.offset = offset + member->GetSlotOffsetForOrder(this);
    segment.useTolerance = !IsMoveArbitrary(order);
    segment.tolerance = reachTolerance;
    return segment;
}

// The queue.

IOrder::IOrder(Entity& owner) : owner(owner), orderAI(owner) {}

IOrder::~IOrder() = default;

// The common start of the Push methods: what is not set here or by the caller keeps the segment's
// defaults.
IOrder::OrderSegment IOrder::MakeSegment(OrderType order, Entity* target) const
{
    OrderSegment segment;
    segment.owner = &owner;
    segment.order = order;
    segment.target = target;
    return segment;
}

// Player orders are appended. Under a mode that clears the queue they normally find it empty and
// so start at once.
void IOrder::PushAttackOrder(Entity* target, int mode)
{
    PushNewOrder(MakeSegment(OrderType::Attack, target), true, mode);
}

void IOrder::PushAutoAttackOrder(Entity* target, int mode, bool append)
{
    PushNewOrder(MakeSegment(OrderType::AttackAuto, target), append, mode);
}

// Replaces the whole queue and leaves the formation, if automatic attacks are allowed at all.
void IOrder::TryPushAutoAttackOrder(Entity* target)
{
    TryPushAutoAttackOrder(target, replaceAndLeaveFormation, true);
}

// The permission is tested here and again in ExecuteAttackOrder, since it can be withdrawn while
// the order waits in the queue.
void IOrder::TryPushAutoAttackOrder(Entity* target, int mode, bool append)
{
    if (IsAutoAttackAllowed(owner))
        PushAutoAttackOrder(target, mode, append);
}

void IOrder::PushBombOrder(Entity* planet, int mode)
{
    PushNewOrder(MakeSegment(OrderType::Bomb, planet), true, mode);
}

void IOrder::PushAutoBombOrder(Entity* planet, int mode, bool append)
{
    PushNewOrder(MakeSegment(OrderType::BombAuto, planet), append, mode);
}

void IOrder::TryPushAutoBombOrder(Entity* planet, int mode, bool append)
{
    if (IsAutoAttackAllowed(owner))
        PushAutoBombOrder(planet, mode, append);
}

void IOrder::PushExploreOrder()
{
    PushNewOrder(MakeSegment(OrderType::Explore), true, replaceAndLeaveFormation);
}

void IOrder::PushRetreatOrder(Entity* planet)
{
    PushNewOrder(MakeSegment(OrderType::Retreat, planet), true, replaceAndLeaveFormation);
}

// A unit whose front order is already a retreat is left alone, so repeated calls do not restart
// it. If no planet is found, the queue stays as it was.
void IOrder::Retreat()
{
    if (GetCurrentOrderType() == OrderType::Retreat)
        return;
    if (Entity* target = FindRetreatTarget())
        PushRetreatOrder(target);
}

void IOrder::PushMoveToleranceOrder(Entity* target, float tolerance, int mode)
{
    OrderSegment segment = MakeSegment(OrderType::MoveTolerance, target);
    segment.reachTolerance = tolerance;
    // Passed on as acceptCloser when the movement leg is added.
    segment.willAcceptCloser = true;
    PushNewOrder(segment, true, mode);
    NoteMoveForTutorial(GalaxyTutorialEventKind::MoveToTargetOrdered, target);
}

void IOrder::PushMoveArbitraryOrder(Entity* target, const Vector3& offset, int mode)
{
    OrderSegment segment = MakeSegment(OrderType::MoveArbitrary, target);
    segment.offset = offset;
    PushNewOrder(segment, true, mode);
    // The event names the ordered unit itself, whereas a move to a target names the target.
    NoteMoveForTutorial(GalaxyTutorialEventKind::MoveToPositionOrdered, &owner);
}

// Passes on the definition name of the named entity and the index of the owner's player, or -1
// when the owner has no player part.
void IOrder::NoteMoveForTutorial(GalaxyTutorialEventKind kind, Entity* named) const
{
    // A move to nothing is no move the tutorial can wait for.
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy || !named)
        return;
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    galaxy->GetTutorialEvents().NotifyEvent(kind, named->GetDefinition().GetName(),
                                            owned ? owned->GetPlayerIndex() : -1);
}

void IOrder::PushAutoMoveArbitraryOrder(Entity* target, const Vector3& offset, int mode)
{
    OrderSegment segment = MakeSegment(OrderType::MoveArbitraryAuto, target);
    segment.offset = offset;
    PushNewOrder(segment, true, mode);
}

// The ability's slot is looked up in the owner's ability container; an owner without one has none, and the order keeps
// abilityIndex -1.

IOrder::OrderSegment IOrder::MakeAbilitySegment(OrderType order, const EntityDefName& abilityName, Entity* target) const
{
    // The slot is looked up once, when the order is made; execution later goes by the stored
    // index, not by the name.
    OrderSegment segment = MakeSegment(order, target);
    if (const IAbilityContainer* abilities = owner.GetIAbilityContainer())
        segment.abilityIndex = abilities->FindAbilityIndex(abilityName);
    return segment;
}

void IOrder::PushUseTargetAbilityOrder(const EntityDefName& abilityName, Entity* target, bool append, int mode)
{
    PushNewOrder(MakeAbilitySegment(OrderType::UseTargetAbility, abilityName, target), append, mode);
}

void IOrder::PushAutoUseTargetAbilityOrder(const EntityDefName& abilityName, Entity* target, int mode)
{
    PushNewOrder(MakeAbilitySegment(OrderType::UseTargetAbilityAuto, abilityName, target), false, mode);
}

void IOrder::PushDockOrder(int mode)
{
    PushNewOrder(MakeSegment(OrderType::Dock), true, mode);
}

void IOrder::PushAutoDockOrder()
{
    PushNewOrder(MakeSegment(OrderType::AutoDock), true, replaceAndLeaveFormation);
}

void IOrder::PushLaunchOrder(int mode)
{
    PushNewOrder(MakeSegment(OrderType::Launch), true, mode);
}

// Replaces the queue but, unlike a retreat, keeps the unit in its formation.
void IOrder::PushForceHyperspaceOrder(Entity* orbitBody)
{
    OrderSegment segment = MakeSegment(OrderType::ForceHyperspace, orbitBody);
    IMove* move = owner.GetIMove();
    // Without a movement part or a body there is no arrival radius to ask for, and the tolerance
    // is 0.
    segment.reachTolerance = move && orbitBody ? move->GetArrivalRadius(orbitBody) : 0.0f;
    PushNewOrder(segment, true, replace);
}

// The order's target is the body whose well is left; the jump target travels in a field of its own
// and does not count as a target in the queue's searches.
void IOrder::PushExitGravityWellOrder(Entity* orbitBody, Entity* jumpTarget)
{
    OrderSegment segment = MakeSegment(OrderType::ExitGravityWell, orbitBody);
    segment.exitGravityWellTarget = jumpTarget;
    PushNewOrder(segment, true, replace);
}

// The single way by which new orders enter the queue. A refused order changes nothing: the test
// comes before the queue is cleared.
void IOrder::PushNewOrder(const OrderSegment& segment, bool append, int mode)
{
    // Before any test, so that refused orders are logged too.
    SyncLog::Printf("PushNewOrder on %s: %s\n", owner.GetDebugName(), EnumName(segment.order));

    if (!CanAcceptOrders())
        return;
    if (mode != keepQueue)
        PrepareQueueForNewOrder(mode, !IsAutoOrderType(segment.order));

    // Taken after the clearing, so that the formation direction is measured from an order that is
    // still queued and not from one just dropped.
    const OrderSegment prepared = PrepareOrderSegment(segment, GetLastTargetedOrder());
    if (append)
    {
        orderSegments.PushBack(prepared);
        // A count of 1 means that the queue was empty and nothing else would start the order.
        // Otherwise it waits for CompleteFrontOrder. This also holds after a clearing during a
        // jump: the kept copy is first, the count becomes 2, and the new order waits behind it.
        if (orderSegments.GetCount() == 1)
            StartFrontOrder();
    }
    else
    {
        // The former front is not removed; it moves to second place and is started anew when its
        // turn comes.
        orderSegments.PushFront(prepared);
        StartFrontOrder();
    }

    // The interface acknowledges what the player ordered, whichever order is now in front.
    IUserInterface* userInterface = owner.GetIUserInterface();
    const OrderSegment* front = GetFrontOrder();
    if (userInterface && front && !IsAutoOrderType(front->order))
        userInterface->MarkOrderIssued();
}

// Modes other than the two tested here leave both the queue and the formation as they are.
void IOrder::PrepareQueueForNewOrder(int mode, bool replacingWithUserOrder)
{
    if (mode == replaceAndLeaveFormation || mode == replace)
        ClearOrders(replacingWithUserOrder);
    // Comes after the clearing, so that an order kept through a jump is prepared while the owner
    // still belongs to its formation.
    if (mode == replaceAndLeaveFormation)
        LeaveFormation();
}

void IOrder::LeaveFormation()
{
    IFormationMember* member = owner.GetIFormationMember();
    if (Entity* formation = member ? member->GetFormation() : nullptr)
        formation->GetIFormation()->RemoveShip(owner, true);
}

// Returns a copy with the formation direction filled in. An order without a target, or an owner
// that cannot join formations, gets the copy unchanged.
IOrder::OrderSegment IOrder::PrepareOrderSegment(const OrderSegment& segment,
                                                 const OrderSegment* previousTargeted) const
{
    OrderSegment prepared = segment;
    const IFormationMember* member = owner.GetIFormationMember();
    if (!prepared.target || !member)
        return prepared;

    const Vector3& forward = owner.GetISpatial()->GetBasis().rotation.forward;
    Entity* leader = member->GetFormationLeader();
    // A follower takes the direction of its leader's last targeted order, or the leader's present
    // heading if there is none, so that the members face one way whatever their own paths are.
    if (leader && leader != &owner)
    {
        const IOrder* leaderOrders = leader->GetIOrder();
        const OrderSegment* leaderOrder = leaderOrders ? leaderOrders->GetLastTargetedOrder() : nullptr;
        prepared.formationDirection =
            leaderOrder ? leaderOrder->formationDirection : leader->GetISpatial()->GetBasis().rotation.forward;
        return prepared;
    }

    // Measures to the end of the movement leg, so the order's offset and the formation slot count
    // as well as the target.
    const auto destinationOf = [](const OrderSegment& order) {
        return order.MakeMoveSegment(order.target).GetDestinationPosition();
    };
    // Queued orders are run one after another, so the way to this one begins where the previous
    // targeted order ends. Only the first begins at the unit itself.
    const GalaxyPosition from =
        previousTargeted ? destinationOf(*previousTargeted) : owner.GetISpatial()->GetBasis().position;
    const Vector3 way = GalaxyPosition::GetVectorToAbsolute(from, destinationOf(prepared)).GetNormalized();
    // From the origin to (300, 0, 400) the way is (0.6, 0, 0.8), with a squared length of 1, and
    // is used. When start and end coincide there is no usable way, and the unit's own heading
    // stands in.
    prepared.formationDirection = way.GetLengthSquared() <= 0.01f ? forward : way;
    return prepared;
}

bool IOrder::CanAcceptOrders() const
{
    if (IsEntityDead(owner))
        return false;
    // A computer player's unit is left alone while it jumps: the order would only be replaced on its arrival.
    const IHyperspace* hyperspace = owner.GetIHyperspace();
    const Galaxy* galaxy = owner.GetGalaxy();
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    const int playerIndex = owned ? owned->GetPlayerIndex() : -1;
    // The order is refused only if the unit is in some state of a jump, belongs to a galaxy and a
    // player, and that player's units are under computer control. Failing any one of these, it is
    // accepted.
    return !hyperspace || hyperspace->GetState() == HyperspaceState::None || !galaxy || playerIndex == -1 ||
           !galaxy->GetCombatPlayers().IsUnitAIControlActive(playerIndex);
}

// Leaves the queue empty or, during a jump, holding just the copy that StopCurrentOrder kept. The
// copy is not started here.
void IOrder::ClearOrders(bool replacingWithUserOrder)
{
    // Must come before the clearing: stopping reads the front order both to copy it and to find
    // the ability whose target it resets.
    const KeptOrder kept = StopCurrentOrder(ShouldRememberPreAutoActionPosition(replacingWithUserOrder));
    orderSegments.Clear();
    if (kept.has)
        orderSegments.PushFront(kept.segment);
}

void IOrder::ClearOrdersAndLeaveFormation()
{
    // Passing true remembers the present place as if a player's order followed, except for a
    // fighting ship that another leads.
    ClearOrders(true);
    LeaveFormation();
}

// Decides whether the present place becomes the one to return to. It does when the player takes
// over or when one of the player's orders ends or gives way.
bool IOrder::ShouldRememberPreAutoActionPosition(bool replacingWithUserOrder) const
{
    // A fighting ship that another leads goes back with its fleet, not to a place of its own.
    const IFleetMember* member = owner.GetIFleetMember();
    Entity* leader = member ? member->GetFleetLeader() : nullptr;
    if (owner.GetIAttacker() && leader && leader != &owner)
        return false;
    if (replacingWithUserOrder)
        return true;
    const OrderType front = GetCurrentOrderType();
    // One automatic order after another keeps the place already remembered; otherwise a unit drawn
    // from fight to fight would forget where it first stood. An idle unit does not renew its place
    // here either.
    return front != OrderType::None && !IsAutoOrderType(front);
}

// Ends the front order's effects without removing it. The caller then takes it off the queue and
// puts the kept copy, if there is one, back in front.
IOrder::KeptOrder IOrder::StopCurrentOrder(bool remember)
{
    KeptOrder kept;
    if (!orderSegments.IsEmpty() && IsEntityInHyperspace(&owner))
    {
        // The order survives as a copy aimed at the jump's destination; without a jump leg there is none to aim at.
        const IMove* move = owner.GetIMove();
        if (const IMove::MoveSegment* jump = move ? move->GetHyperspaceSegment() : nullptr)
        {
            kept.has = true;
            OrderSegment copy = orderSegments.Front();
            copy.target = jump->target;
            // With no previous order given, a unit that leads itself has its direction measured
            // from its present position to the jump's destination.
            kept.segment = PrepareOrderSegment(copy, nullptr);
        }
    }

    if (remember)
        RememberPreAutoActionPosition();
    orderAI.EndAllRoutines();
    // The front order is still queued here, which the reset relies on to find the ability in use.
    ResetCurrentActions();
    return kept;
}

// Removes the front order without starting the next. The iterator returned is at the kept copy
// during a jump, at the next order otherwise, or at the end of an empty queue.
IOrder::OrderSegmentList::Iterator IOrder::PopFrontOrder()
{
    PopFrontOrderDropping(nullptr);
    return orderSegments.begin();
}

void IOrder::PopFrontOrderDropping(const Entity* dropped)
{
    if (orderSegments.IsEmpty())
        return;

    const KeptOrder kept = StopCurrentOrder(ShouldRememberPreAutoActionPosition(false));
    orderSegments.PopFront();
    // Putting back a copy aimed at the dropped entity would leave the queue with the very target
    // the caller is removing.
    if (kept.has && (!dropped || kept.segment.target != dropped))
        orderSegments.PushFront(kept.segment);
}

// Strips the queue of orders aimed at an entity. With targets A, B, A and A to be removed, the
// front is popped, B is started, the walk begins again at B and passes it, and the last A is
// erased, leaving B alone.
void IOrder::RemoveOrdersTargeting(Entity& entity)
{
    for (auto position = orderSegments.begin(); position != orderSegments.end();)
    {
        if (position->target != &entity)
        {
            ++position;
            continue;
        }
        // Orders behind the front have not set anything in motion, so they can be erased without
        // stopping routines or resetting targets.
        if (position != orderSegments.begin())
        {
            position = orderSegments.Erase(position);
            continue;
        }

        // A copy that the jump would keep aimed at the entity goes too, so the walk ends.
        PopFrontOrderDropping(&entity);
        // During a jump the new front stays in the queue and is not started here.
        if (!IsEntityInHyperspace(&owner))
            StartFrontOrder();
        // The popped element took the iterator with it, so the walk starts over. It still ends,
        // since each pass either removes an order or steps past one.
        position = orderSegments.begin();
    }

    // Without an anchor GetPreAutoActionPosition falls back to the unit's own position, so the
    // unit has nowhere to return to.
    if (preAutoActionTarget == &entity)
        preAutoActionTarget = nullptr;
}

// Carrying out the front order.

void IOrder::StartFrontOrder()
{
    if (orderSegments.IsEmpty())
        return;
    // Clears targets and movement first; done after the execution it would wipe what the new order
    // has just set.
    ResetCurrentActions();
    ExecuteFrontOrder(orderSegments.Front());
    // The routine begins even if the execution could do nothing, for instance because the target
    // may not be attacked yet.
    orderAI.BeginFrontOrderRoutine();
}

// When the queue runs empty, StartFrontOrder returns at once and the unit is idle.
void IOrder::CompleteFrontOrder()
{
    PopFrontOrder();
    StartFrontOrder();
}

void IOrder::UpdateFast(float dt)
{
    // Tested on each update, since the unit's heading, turn radius and stopping distance change as
    // it flies.
    if (CanChainMoveOrders(GetFrontOrder()))
        if (IMove* move = owner.GetIMove())
            move->ConvertFrontToGoThru();
    orderAI.UpdateFast(dt);
    // Remembered while there is an order to take it from, so that GetFormationDirection still
    // answers with it once the queue is empty.
    if (const OrderSegment* first = GetFirstTargetedOrder())
        lastKnownFormationDirection = first->formationDirection;
}

// Tells whether the unit may fly through its first waypoint without stopping. Both waypoints must
// be plain position moves; automatic ones are not chained.
bool IOrder::CanChainMoveOrders(const OrderSegment* front) const
{
    // Within this angle of the heading the next waypoint counts as ahead; radians.
    constexpr float maxChainAngle = 0.785398f;
    // The count also guards the step to the second order below.
    if (!front || front->order != OrderType::MoveArbitrary || orderSegments.GetCount() < 2)
        return false;
    const OrderSegment& second = *std::next(orderSegments.begin());
    // A squad steers by its first fighter.
    const ISquad* squad = owner.GetISquad();
    Entity* mover = squad ? squad->GetFirstFighter() : &owner;
    const IShipPhysics* physics = mover ? mover->GetIShipPhysics() : nullptr;
    const ISpatial* spatial = owner.GetISpatial();
    if (second.order != OrderType::MoveArbitrary || !physics || !spatial)
        return false;

    const GalaxyPosition first = front->MakeMoveSegment(front->target).GetDestinationPosition();
    const GalaxyPosition next = second.MakeMoveSegment(second.target).GetDestinationPosition();
    const Vector3 between = GalaxyPosition::GetVectorToAbsolute(first, next);
    const float length = between.GetLength();
    // A leg of length 0 has no direction and would divide by zero. A leg of 400 is also too short
    // for a turn radius of 500 or a stopping distance of 450.
    if (length <= 0.0f || physics->GetTurnRadius() > length || physics->GetLastStoppingDistance() > length)
        return false;
    // Compares the second leg with the present heading. A dot product of 0.8 is an angle of about
    // 0.64 and chains; 0.6 is about 0.93 and does not. The clamped dot product keeps rounding from
    // pushing ACos out of its range.
    return ACos(Vector3::DotClamped(between / length, spatial->GetBasis().rotation.forward)) <= maxChainAngle;
}

// Does only the one-time start of an order; what needs repeating is left to the routine begun
// right after it.
void IOrder::ExecuteFrontOrder(const OrderSegment& segment)
{
    switch (segment.order)
    {
    case OrderType::Attack:
    case OrderType::AttackAuto:
        return ExecuteAttackOrder(segment);
    case OrderType::Bomb:
        return ExecuteBombOrder(segment);
    case OrderType::BombAuto:
        // The permission may have changed since the order was queued, so it is asked again.
        // Automatic attacks make the same test in ExecuteAttackOrder.
        if (IsAutoAttackAllowed(owner))
            ExecuteBombOrder(segment);
        return;
    case OrderType::MoveTolerance:
        return ExecuteMoveToleranceOrder(segment);
    case OrderType::MoveArbitrary:
    case OrderType::MoveArbitraryAuto:
        return ExecuteMoveArbitraryOrder(segment);
    case OrderType::ForceHyperspace:
        return ExecuteForceHyperspaceOrder(segment);
    case OrderType::ExitGravityWell:
        return ExecuteExitGravityWellOrder(segment);
    case OrderType::Retreat:
        return ExecuteRetreatOrder(segment);
    case OrderType::UseTargetAbility:
    case OrderType::UseTargetAbilityAuto:
        return ExecuteUseTargetAbilityOrder(segment);
    case OrderType::Dock:
    case OrderType::AutoDock:
    case OrderType::Launch:
        // Docking and launching set no target or path here; only the listener is told to refresh
        // the unit's command slots.
        if (const Galaxy* galaxy = owner.GetGalaxy())
            galaxy->GetListener().RefreshCommandSlots(owner);
        return;
    default:
        // Exploring is the routine's work alone; an owner without an attacker, a bombing feature or abilities does
        // nothing for the orders that need them.
        return;
    }
}

void IOrder::ExecuteAttackOrder(const OrderSegment& segment)
{
    IAttacker* attacker = owner.GetIAttacker();
    if (!attacker || attacker->CanAttackTarget(segment.target) != CanAttackTargetStatus::Allowed)
        return;
    // The player's target and the automatic one are kept apart in the attacker, and the order type
    // decides which is set. Only the automatic one depends on the auto-attack permission.
    if (segment.order == OrderType::Attack)
        attacker->SetUserTarget(segment.target);
    else if (IsAutoAttackAllowed(owner))
        attacker->SetAITarget(segment.target);
}

void IOrder::ExecuteBombOrder(const OrderSegment& segment)
{
    IBombPlanet* bomber = owner.GetIBombPlanet();
    // Whether the order was automatic is handed to the planet test, so the same planet may be
    // judged differently for a player's order.
    if (bomber && bomber->GetBombPlanetDefinition().canBomb &&
        CanEntityBombPlanet(&owner, segment.target, true, IsAutoOrderType(segment.order)))
        bomber->SetBombingTarget(segment.target);
}

void IOrder::ExecuteUseTargetAbilityOrder(const OrderSegment& segment)
{
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    IAbility* ability = abilities ? abilities->FindAbilityPart(segment.abilityIndex) : nullptr;
    if (!ability ||
        GetBuffInstantActionTargetType(ability->GetAction().type) != BuffInstantActionTargetType::SingleTarget)
        return;

    // Actions of other kinds start from the ability routine alone.
    const bool isAutomatic = IsAutoOrderType(segment.order);
    // Only automatic use is marked as ranged; a player's order passes false even for a ranged
    // ability.
    const bool isRangedAuto = isAutomatic && ability->IsRangedTargetAction();
    if (ability->IsValidTarget(segment.target, true, nullptr, isRangedAuto, isAutomatic))
        ability->SetTarget(segment.target);
}

void IOrder::ExecuteMoveToleranceOrder(const OrderSegment& segment)
{
    IMove* move = owner.GetIMove();
    // The path is requested before the leg is added. If it is not allowed, no movement is set up,
    // though the order stays in the queue.
    if (!move || !segment.target || move->RequestPath(segment.target, false, true) != MoveRequestStatus::Allowed)
        return;

    // A target that has a movement part may move away, so it is followed rather than approached
    // once.
    const bool follow = segment.target->GetIMove() != nullptr;
    move->AddGoToTargetSegment(
        segment.target,
        {.acceptCloser = segment.willAcceptCloser, .tolerance = segment.reachTolerance, .follow = follow});
    if (follow)
    {
        // Anchors the return place to the followed target, on the side where the unit now is. With
        // the unit at (300, 0, 400) from the target and a tolerance of 100, the offset is (60, 0,
        // 80).
        const Vector3 away = GetVectorBetweenEntities(*segment.target, owner).GetNormalized();
        SetPreAutoAction(segment.target, GalaxyPositionOffset(CoordinateSpace::Galaxy, away * segment.reachTolerance));
    }
    move->Update();
}

void IOrder::ExecuteMoveArbitraryOrder(const OrderSegment& segment)
{
    IMove* move = owner.GetIMove();
    if (!move || !segment.target || move->RequestPath(segment.target, false, true) != MoveRequestStatus::Allowed)
        return;

    move->AddGoToPositionSegment(segment.target, segment.offset);
    move->Update();
}

void IOrder::ExecuteForceHyperspaceOrder(const OrderSegment& segment)
{
    IMove* move = owner.GetIMove();
    if (!move || !segment.target)
        return;

    // No path is requested first, unlike in the ordinary moves: the jump leg is added directly.
    move->AddHyperspaceSegment(nullptr, segment.target, false, true);
    move->Update();
}

void IOrder::ExecuteExitGravityWellOrder(const OrderSegment& segment)
{
    IMove* move = owner.GetIMove();
    if (!move || !segment.target)
        return;

    move->AddExitGravityWellSegment(segment.target, segment.exitGravityWellTarget);
    move->Update();
}

void IOrder::ExecuteRetreatOrder(const OrderSegment& segment)
{
    IMove* move = owner.GetIMove();
    // A unit already in the well of the planet it should retreat to has nowhere to go.
    if (!move || !segment.target || segment.target == GetOrbitBody(owner))
        return;

    const float radius = move->GetArrivalRadius(segment.target);
    if (move->RequestPath(segment.target, false, true) != MoveRequestStatus::Allowed)
        return;
    move->AddGoToTargetSegment(segment.target, {.tolerance = radius});
    move->Update();
}

// A squad's fighters hold targets and movement of their own, so stopping the squad must stop each
// of them too.
void IOrder::ResetCurrentActions()
{
    ResetEntityCurrentActions(owner);
    if (const ISquad* squad = owner.GetISquad())
        for (Entity* fighter : squad->GetFighters())
            ResetEntityCurrentActions(*fighter);
}

// Queries.

OrderType IOrder::GetCurrentOrderType() const
{
    return orderSegments.IsEmpty() ? OrderType::None : orderSegments.Front().order;
}

// Goes by the front order's stored slot. With an empty queue, no ability container or no ability
// in that slot the name is unset, which callers test with IsSet.
EntityDefName IOrder::GetCurrentAbilityDefName() const
{
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    const IAbility* ability = abilities && !orderSegments.IsEmpty()
                                  ? abilities->FindAbilityPart(orderSegments.Front().abilityIndex)
                                  : nullptr;
    return ability ? ability->GetAbilityEntity().GetDefinition().GetName() : EntityDefName();
}

// Only an ability order with a target can rule out a collision, and only if the ability's
// definition says so. Every other case answers true.
bool IOrder::CanCollideWithCurrentTarget() const
{
    const OrderType front = GetCurrentOrderType();
    if ((front != OrderType::UseTargetAbility && front != OrderType::UseTargetAbilityAuto) ||
        !orderSegments.Front().target)
        return true;
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    const IAbility* ability =
        abilities ? abilities->FindAbilityPart(abilities->FindAbilityIndex(GetCurrentAbilityDefName())) : nullptr;
    return !ability || ability->GetDefinition().canCollideWithTarget;
}

// Points into the queue, so the result must not be kept across a change of the orders.
const IOrder::OrderSegment* IOrder::GetFrontOrder() const
{
    return orderSegments.IsEmpty() ? nullptr : &orderSegments.Front();
}

bool IOrder::IsFrontOrderAutomatic() const
{
    return !orderSegments.IsEmpty() && IsAutoOrderType(orderSegments.Front().order);
}

// Orders such as exploring or docking carry no target and are skipped. In a queue of explore, move
// to A, dock, attack B this finds the move, and GetLastTargetedOrder finds the attack.
const IOrder::OrderSegment* IOrder::GetFirstTargetedOrder() const
{
    for (const OrderSegment& segment : orderSegments)
        if (segment.target)
            return &segment;
    return nullptr;
}

const IOrder::OrderSegment* IOrder::GetLastTargetedOrder() const
{
    const OrderSegment* last = nullptr;
    for (const OrderSegment& segment : orderSegments)
        if (segment.target)
            last = &segment;
    return last;
}

Entity* IOrder::GetLastOrderTarget() const
{
    const OrderSegment* last = GetLastTargetedOrder();
    return last ? last->target : nullptr;
}

Vector3 IOrder::GetFormationDirection() const
{
    // The limit applies to the squared length: (0.3, 0, 0) gives 0.09 and falls back to the
    // present heading, while a unit vector passes.
    if (lastKnownFormationDirection.GetLengthSquared() > minFormationDirectionLengthSquared)
        return lastKnownFormationDirection;
    return GetForwardDirection(owner);
}

void IOrder::GetDebugText(DebugTextRender& text) const
{
    // White on a shadow of black that is fully transparent.
    const Color white = Color::FromNamedColorAlpha(NamedColor::White, 1.0f);
    for (const OrderSegment& segment : orderSegments)
        text.PrintColored(white, "Order: %s", EnumName(segment.order));

    if (const IMissionRosterMember* member = owner.GetIMissionRosterMember())
    {
        Entity* mission = member->GetMission();
        const IMission* part = mission ? mission->GetIMission() : nullptr;
        Entity* target = part ? part->GetTarget() : nullptr;
        IName* targetName = target ? target->GetIName() : nullptr;
        // A roster member without a mission prints -1 and None, so the line appears for it as
        // well.
        text.PrintColored(white, "ID: %d Mission Type: %s Mission Target:%s", mission ? mission->GetID() : -1,
                          mission ? EnumName(GetMissionType(mission)) : std::string_view("None"),
                          targetName ? targetName->GetName() : StringView(u"None"));
    }
    if (const EntityDefName ability = GetCurrentAbilityDefName(); ability.IsSet())
        text.PrintColored(white, "Ability Type: %s", ability.GetName());
    if (const IAttacker* attacker = owner.GetIAttacker())
        text.PrintColored(white, "AutoAttackRange: %s", EnumName(attacker->GetAutoAttackRange()));
}

// The pre-auto-action place.

void IOrder::RememberPreAutoActionPosition()
{
    Entity* body = GetOrbitBody(owner);
    const GalaxyPosition* bodyPosition = body ? FindPosition(*body) : nullptr;
    const GalaxyPosition* position = FindPosition(owner);
    if (!bodyPosition || !position)
    {
        // Out of the gravity well of any orbit body, the unit is anchored to nothing.
        SetPreAutoAction(nullptr, GalaxyPositionOffset(CoordinateSpace::Local, Vector3()));
        return;
    }
    // Stored relative to the body, so the place moves along with it. A unit at (1200, 0, 50) by a
    // body at (1000, 0, 0) is remembered at (200, 0, 50).
    const Vector3 fromBody = GalaxyPosition::GetVectorToAbsolute(*bodyPosition, *position);
    SetPreAutoAction(body, GalaxyPositionOffset(CoordinateSpace::Galaxy, fromBody));
}

// The two are set together because the offset means something only with the target it is measured
// from.
void IOrder::SetPreAutoAction(Entity* target, const GalaxyPositionOffset& offset)
{
    preAutoActionTarget = target;
    preAutoActionOffset = offset;
}

Vector3 IOrder::GetPreAutoActionOffset() const
{
    if (!preAutoActionTarget)
        return preAutoActionOffset.offset;

    // A local offset turns with the anchor, as it will stand when its movement is over.
    const ISpatial* anchor = preAutoActionTarget->GetISpatial();
    Matrix33 rotation = anchor ? anchor->GetBasis().rotation : Matrix33();
    // The final orientation takes precedence over the present one, so that the offset does not
    // swing about while the anchor is still turning.
    if (const IMove* move = preAutoActionTarget->GetIMove())
        rotation = move->GetFinalOrientation();
    return preAutoActionOffset.GetGalaxyVector(rotation);
}

// Where to fly in order to get back. Normally that is the remembered place itself; when the unit
// is heading for the anchor's orbit body, it is the point in its present well from which it
// departs for that body.
GalaxyPosition IOrder::GetPreAutoActionReturnPosition() const
{
    const GalaxyPosition position = GetPreAutoActionPosition();
    Entity* ownBody = GetOrbitBody(owner);
    Entity* anchorBody = preAutoActionTarget ? GetOrbitBody(*preAutoActionTarget) : nullptr;
    const GalaxyPosition* ownPosition = FindPosition(owner);
    if (!ownBody || !anchorBody || !ownPosition || !IsEntityHeadingToOrbitBodyOf(owner, *preAutoActionTarget))
        return position;
    return GetHyperspaceDeparturePosition(owner, *ownBody, *anchorBody, *ownPosition, false);
}

// Tries friendly planets, then neutral ones, then any. The first group with a reachable answer
// wins, so a distant friendly neighbour is preferred to a neutral one close by.
Entity* IOrder::FindRetreatTarget() const
{
    const IChild* child = owner.GetIChild();
    Entity* body = child ? child->GetEffectiveOrbitBody() : nullptr;
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    const Galaxy* galaxy = owner.GetGalaxy();
    // A unit without a player has no relations to judge planets by, so it finds no retreat.
    if (!body || !body->GetIOrbitBody() || !owned || owned->GetPlayerIndex() == -1 || !galaxy)
        return nullptr;

    const int player = owned->GetPlayerIndex();
    const PlayerRelations& relations = galaxy->GetPlayerSystem();
    const IsPlanetFriendly friendly(player, relations);
    const IsPlanetNeutral neutral(player, relations);
    const IsPlanetAny any(player, relations);
    for (const IsPlanetValid* filter :
         {static_cast<const IsPlanetValid*>(&friendly), static_cast<const IsPlanetValid*>(&neutral),
          static_cast<const IsPlanetValid*>(&any)})
    {
        // A new list for each filter, so that a group's choice is made among its own planets.
        EntityList planets;
        body->GetIOrbitBody()->GetNeighbourPlanets(planets, nullptr, *filter);
        if (Entity* nearest = FindNearestRetreatPlanet(planets))
            return nearest;
    }
    return nullptr;
}

// Nearest means the shortest flight to the departure point for the planet, not the distance to the
// planet itself. An empty list, or an owner outside any well, gives null.
Entity* IOrder::FindNearestRetreatPlanet(const EntityList& planets) const
{
    Entity* ownBody = GetOrbitBody(owner);
    const GalaxyPosition* ownPosition = FindPosition(owner);
    if (!ownBody || !ownPosition)
        return nullptr;
    Entity* best = nullptr;
    float bestDistance = maxFloat;
    for (Entity* planet : planets)
    {
        const GalaxyPosition departure = GetHyperspaceDeparturePosition(owner, *ownBody, *planet, *ownPosition, false);
        const float distance = GalaxyPosition::GetVectorToAbsolute(*ownPosition, departure).GetLength();
        // The strict comparison keeps the earlier planet on a tie: of distances 700, 300 and 300
        // the second is chosen. The result thus depends on the order of the list.
        if (bestDistance > distance)
        {
            best = planet;
            bestDistance = distance;
        }
    }
    return best;
}

// With no anchor, or one without a position, the unit's own position is returned, so that going
// back means staying where it is.
GalaxyPosition IOrder::GetPreAutoActionPosition() const
{
    const GalaxyPosition* anchor = preAutoActionTarget ? FindPosition(*preAutoActionTarget) : nullptr;
    if (!anchor)
    {
        const GalaxyPosition* position = FindPosition(owner);
        return position ? *position : GalaxyPosition();
    }
    return anchor->Add(GetPreAutoActionOffset());
}

// Saved state.

void IOrder::DescribeState(Fields& fields)
{
    // GetCheckSum runs over this same description, so a field added here enters the checksum too,
    // and a field left out is missing from both.
    orderAI.DescribeState(fields);
    fields.List("orderSegmentCount", "orderSegment", orderSegments);
    fields("preAutoActionTarget", ArchivableEntityPtr(preAutoActionTarget, EntityKinds::spatial));
    fields("preAutoActionOffset", preAutoActionOffset);
    DescribeDirection(fields, "lastKnownFormationDirection", lastKnownFormationDirection);
}

std::uint32_t IOrder::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

// Entities.

int GetEntityCurrentOrderType(Entity* entity)
{
    // A null entity and one that takes no orders both give -1; an entity with an empty queue gives
    // the number of OrderType::None.
    const IOrder* order = entity ? entity->GetIOrder() : nullptr;
    return order ? int(order->GetCurrentOrderType()) : -1;
}

bool IsEntityExploring(Entity* entity)
{
    return GetEntityCurrentOrderType(entity) == int(OrderType::Explore);
}

// Called with squad fighters as well as order owners, so every part is optional.
void ResetEntityCurrentActions(Entity& entity)
{
    // What the stopped order aimed at goes with it, so that the next order that aims there starts afresh.
    if (IAttacker* attacker = entity.GetIAttacker())
    {
        // Both the player's target and the automatic one are dropped, since the next order may set
        // only one of them.
        attacker->SetUserTarget(nullptr);
        attacker->ClearAITarget();
    }
    if (IBombPlanet* bomber = entity.GetIBombPlanet())
        bomber->SetBombingTarget(nullptr);
    if (IMove* move = entity.GetIMove())
        move->Stop();

    // A single-target ability of the current order forgets its target.
    const IAbilityContainer* abilities = entity.GetIAbilityContainer();
    const IOrder* order = entity.GetIOrder();
    if (!abilities || !order)
        return;
    // Depends on the order now at the front of the entity's queue, so an order must be reset
    // before it is removed.
    IAbility* ability = abilities->FindAbilityPart(abilities->FindAbilityIndex(order->GetCurrentAbilityDefName()));
    if (ability &&
        GetBuffInstantActionTargetType(ability->GetAction().type) == BuffInstantActionTargetType::SingleTarget)
        ability->SetTarget(nullptr);
}

// Needs an attacker that has it enabled, no debug switch against it and the developer option on;
// without a debug menu the option counts as on. An entity with no attacker is refused, which also
// bars it from automatic bombing.
bool IsAutoAttackAllowed(Entity& entity)
{
    const DebugMenu* menu = DebugMenu::Find();
    const bool enabled = !menu || menu->GetBool(DeveloperOption::EnableAutoAttack);
    const IAttacker* attacker = entity.GetIAttacker();
    return enabled && !DebugSwitches::Get().autoAttackDisabled && attacker && attacker->IsAutoAttackEnabled();
}

} // namespace Velk
