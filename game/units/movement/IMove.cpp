/*
 * Carries an entity along a queue of legs, of which the front one is at work. Builders push a new
 * leg in front of the others, so a plan is queued last leg first, and an interrupted leg resumes
 * once those before it are gone. Update aims the front leg, tests whether it is done and steers
 * ship physics by it, then removes a finished leg and starts the one behind. A leg that needs a
 * jump queues the legs of its route in front of itself and waits behind them. IHyperspace holds
 * the state of the jump, which the legs begin, watch and abort; while the owner is in hyperspace
 * no leg is added.
 */
#include "game/units/movement/IMove.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/TurnFields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"

#include <cmath>
#include <optional>

namespace Velk
{
namespace
{

// The entity must have ISpatial, since it is dereferenced without a test; RadiusOf and the helpers
// after it accept an entity that lacks the interface they ask for.
const GalaxyPosition& PositionOf(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().position;
}

/// The simulation's position without a camera; the one drawn in it with one.
GalaxyPosition DrawPositionOf(Entity& entity, const GalaxyViewCamera* camera)
{
    // A camera is not enough by itself: an entity without IRender falls through to its simulated
    // position.
    if (camera)
        if (const IRender* render = entity.GetIRender())
            return render->GetRenderBasis(*camera).position;
    return PositionOf(entity);
}

float RadiusOf(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetRadius() : 0.0f;
}

Entity* OrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

Entity* EffectiveOrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetEffectiveOrbitBody() : nullptr;
}

Entity* WormholeDestinationOf(Entity* orbitBody)
{
    const IOrbitBody* body = orbitBody ? orbitBody->GetIOrbitBody() : nullptr;
    return body ? body->GetWormholeDestination() : nullptr;
}

OrderType CurrentOrderTypeOf(Entity& entity)
{
    const IOrder* order = entity.GetIOrder();
    return order ? order->GetCurrentOrderType() : OrderType::None;
}

// -1 stands for no owner. HasResearchBool and RequestPath test for it before they use an index.
int PlayerIndexOf(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

// Null for a null entity, one that takes no orders, or one whose order list is empty, so the
// result can be compared with an orbit body without further tests.
Entity* GetEntityFrontOrderTarget(Entity* entity)
{
    const IOrder* order = entity ? entity->GetIOrder() : nullptr;
    return order && !order->GetOrderSegments().IsEmpty() ? order->GetOrderSegments().Front().target : nullptr;
}

/// True without ship physics, which nothing then steers.
bool IsShipPhysicsDone(Entity& entity)
{
    const IShipPhysics* physics = entity.GetIShipPhysics();
    return !physics || physics->IsMovementDone();
}

bool HasResearchBool(Entity& entity, ResearchBoolModifierType type)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    const int index = PlayerIndexOf(entity);
    return galaxy && index != -1 && galaxy->GetPlayerSystem().GetResearchBoolModifier(index, type);
}

// Formations and fleets.

Entity* GetFormationOf(Entity& entity)
{
    const IFormationMember* member = entity.GetIFormationMember();
    return member ? member->GetFormation() : nullptr;
}

Entity* GetFormationLeaderOf(Entity& entity)
{
    const IFormationMember* member = entity.GetIFormationMember();
    return member ? member->GetFormationLeader() : nullptr;
}

// An entity does not count as its own leader here, even where GetFormationLeader names it, so the
// answer is about two different ships.
bool IsFormationLeaderOf(Entity& entity, Entity& member)
{
    return &entity != &member && GetFormationLeaderOf(member) == &entity;
}

bool IsInFormation(Entity& entity)
{
    return GetFormationOf(entity) != nullptr;
}

// No value means no formation, which differs from a member whose offset is zero. A formation comes
// only through IFormationMember, so that interface is known to be there once IsInFormation has
// answered true.
std::optional<Vector3> GetFormationOffsetOf(Entity& entity)
{
    if (!IsInFormation(entity))
        return std::nullopt;
    return entity.GetIFormationMember()->GetFormationOffset();
}

// A ship without a formation has nobody to wait for and is ready.
bool IsFormationReadyToJump(Entity& entity)
{
    Entity* formation = GetFormationOf(entity);
    return !formation || formation->GetIFormation()->IsReadyToJump(entity);
}

std::optional<float> GetFormationSlowestMaxSpeed(Entity& entity)
{
    Entity* formation = GetFormationOf(entity);
    if (!formation)
        return std::nullopt;
    return formation->GetIFormation()->GetSlowestMaxSpeed();
}

Entity* GetFleetLeaderOf(Entity& entity)
{
    const IFleetMember* member = entity.GetIFleetMember();
    return member ? member->GetFleetLeader() : nullptr;
}

/// The refusal that a failed path search shows the local player.
struct PathRefusal
{
    GameEventType type;
    const char* stringID;
};

// Two results have a message of their own; any other failure falls to the general one. Call it
// only for a result other than Found, since Found would get the general refusal too.
PathRefusal GetPathRefusal(PathResult result)
{
    switch (result)
    {
    case PathResult::Unexplored:
        return {GameEventType::NoValidPathObserved, "IDS_GAMEMESSAGE_NOVALIDPATHOBSERVED"};
    case PathResult::NoGalaxyTravel:
        return {GameEventType::NoValidPathBetweenStars, "IDS_GAMEMESSAGE_NOVALIDPATHBETWEENSTARS"};
    default:
        return {GameEventType::NoValidPath, "IDS_GAMEMESSAGE_NOVALIDPATH"};
    }
}

} // namespace

// The leg.

void IMove::MoveSegment::Describe(Fields& fields)
{
    DescribeEntityRef(fields, "owner", owner, EntityKinds::mover);
    fields("done", done);
    fields("goToPosition", goToPosition);
    fields("goThruPosition", goThruPosition);
    fields("goToMovingPosition", goToMovingPosition);
    fields("exitGravityWell", exitGravityWell);
    fields("rotateToCharge", rotateToCharge);
    fields("hyperspaceToPosition", hyperspaceToPosition);
    fields("travelThroughWormhole", travelThroughWormhole);
    fields("faceDirection", faceDirection);
    fields("avoidCollision", avoidCollision);
    DescribeEntityRef(fields, "target", target, EntityKinds::spatial);
    DescribeEntityRef(fields, "hyperspaceTarget", hyperspaceTarget, EntityKinds::orbitBodyOrNone);
    DescribeEntityRef(fields, "hyperspaceSource", hyperspaceSource, EntityKinds::orbitBodyOrNone);
    DescribeEntityRef(fields, "collisionTarget", collisionTarget, EntityKinds::spatial);
    fields("offset", offset, galaxyDistance);
    fields("offsetFromOrbitBodyWhenHyperspaceEntered", offsetFromOrbitBodyWhenHyperspaceEntered, galaxyDistance);
    fields("acceptCloser", acceptCloser);
    fields("useTolerance", useTolerance);
    fields("tolerance", tolerance, galaxyDistance);
    DescribeDirection(fields, "direction", direction);
    fields("follow", follow);
}

// The mode flags are tried in a fixed order and the first one set decides; GetAimedDestination and
// IsDestinationSurelyFartherThan repeat this order and must change with it. With a camera the
// result is the place to draw, without one the place to steer to.
GalaxyPosition IMove::MoveSegment::GetDestinationPosition(const GalaxyViewCamera* camera) const
{
    if (goToPosition)
    {
        if (!useTolerance)
            return GetTargetPosition(camera, offset);
        // With a tolerance the leg ends short of its target, on the side where the owner stands,
        // and the stored offset is not used. With the owner at x = 0, the target at x = 100 and a
        // tolerance of 30, the direction is -1 and the destination is x = 70.
        const GalaxyPosition targetPosition = GetTargetPosition(camera, {});
        const Vector3 towardOwner =
            GalaxyPosition::GetVectorToAbsolute(targetPosition, DrawPositionOf(*owner, camera)).GetNormalized();
        return targetPosition.Add(towardOwner * tolerance);
    }
    if (goThruPosition || goToMovingPosition)
        return GetTargetPosition(camera, offset);
    if (exitGravityWell)
    {
        // Drawing takes the offset that RefreshAim stored last, while the simulation works out a
        // fresh exit from the target.
        if (camera || !target)
            return GetTargetPosition(camera, offset);
        return GetTargetPosition(camera, GetGravityWellExitOffset(*target));
    }
    if (hyperspaceToPosition)
    {
        // A body that the owner's player has not explored is drawn at its centre, so the line on
        // the screen does not give away the arrival point. The simulation goes on with the true
        // one.
        if (camera && hyperspaceTarget)
        {
            const IOrbitBody* body = hyperspaceTarget->GetIOrbitBody();
            const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(PlayerIndexOf(*owner)) : nullptr;
            if (!info || !info->isExplored)
                return PositionOf(*hyperspaceTarget);
        }
        return GetHyperspaceArrivalPosition(travelThroughWormhole);
    }
    // Turning legs go nowhere: their destination is where the owner already is.
    if (faceDirection || rotateToCharge)
        return DrawPositionOf(*owner, camera);
    if (avoidCollision)
        return GetTargetPosition(camera, offset);
    return {};
}

// Adds the offset to where the target is, or to the owner's own position without a target. The
// branch between deals with a target that is around another orbit body than the owner.
GalaxyPosition IMove::MoveSegment::GetTargetPosition(const GalaxyViewCamera* camera, const Vector3& targetOffset) const
{
    if (!target)
        return DrawPositionOf(*owner, camera).Add(targetOffset);

    // Chasing the target's present position would lead out of the well although the target may be
    // on its way here. A member that the owner leads is left out of this and is taken where it
    // stands.
    if (Entity* ownerBody = OrbitBodyOf(*owner);
        ownerBody && OrbitBodyOf(*target) != ownerBody && !IsFormationLeaderOf(*owner, *target))
    {
        const IMove* targetMove = target->GetIMove();
        const MoveSegment* jump = targetMove ? targetMove->GetHyperspaceSegment() : nullptr;
        // The target has a jump to this orbit body in its queue, so the owner heads for the place
        // where it will arrive.
        if (jump && jump->hyperspaceTarget == ownerBody)
            return jump->GetDestinationPosition().Add(targetOffset);
        // The target is ordered here but has no jump queued yet, so its arrival is not known. The
        // owner's own position makes it hold, and the offset is left out on purpose, as it would
        // set the owner moving.
        if (GetEntityFrontOrderTarget(target) == ownerBody)
            return DrawPositionOf(*owner, camera);
    }
    return DrawPositionOf(*target, camera).Add(targetOffset);
}

// A leg that is itself part of a jump answers no, or it would plan a route to make the jump that
// it already makes. An entity without IHyperspace answers no as well, and then its leg runs in
// normal space.
bool IMove::MoveSegment::NeedsJump() const
{
    const IHyperspace* hyperspace = owner->GetIHyperspace();
    return hyperspace && !rotateToCharge && !hyperspaceToPosition && IsTargetInAnotherGravityWell(target, *hyperspace);
}

GalaxyPosition IMove::MoveSegment::GetHyperspaceArrivalPosition(bool direct) const
{
    // A peer may name anything as a jump's destination: only an orbit body has a place to arrive at.
    IHyperspace* hyperspace = owner->GetIHyperspace();
    if (!hyperspace || !hyperspaceTarget || !hyperspaceTarget->GetIOrbitBody())
        return hyperspaceTarget ? PositionOf(*hyperspaceTarget) : PositionOf(*owner);
    // The arrival depends on where the ship stood around the source when it left, which is why the
    // legs keep offsetFromOrbitBodyWhenHyperspaceEntered up to date until then.
    GalaxyPosition arrival = Velk::GetHyperspaceArrivalPosition(hyperspaceSource, *hyperspace, *hyperspaceTarget,
                                                                direct, offsetFromOrbitBodyWhenHyperspaceEntered);
    // Each member shifts the arrival by its own offset, so a formation comes out of the jump in
    // its shape instead of in one point.
    if (const std::optional<Vector3> formationOffset = GetFormationOffsetOf(*owner))
        arrival = arrival.Add(*formationOffset);
    return arrival;
}

IMove::MoveSegment::GravityWellDeparture IMove::MoveSegment::GetGravityWellDeparture(Entity& orbitBody) const
{
    // A member leaves beside its leader only when the leader leaves the same gravity well: one that has gone on to
    // another orbit body would draw the member across normal space after it rather than out of its own well.
    if (IsEntityInNormalSpace(owner))
        if (Entity* leader = GetFormationLeaderOf(*owner);
            leader && leader != owner && leader->GetIHyperspace() && OrbitBodyOf(*leader) == &orbitBody)
            return {leader, GetFormationOffsetOf(*owner)};
    return {owner, std::nullopt};
}

// The owner's own position, and so no movement, when either end of the jump is not an orbit body.
// Otherwise the departure is worked out for the ship that GetGravityWellDeparture names: a member
// takes its leader's exit and adds its own formation offset to it.
GalaxyPosition IMove::MoveSegment::GetGravityWellExitPosition(Entity& orbitBody) const
{
    if (!orbitBody.GetIOrbitBody() || !hyperspaceTarget || !hyperspaceTarget->GetIOrbitBody())
        return PositionOf(*owner);
    const GravityWellDeparture departure = GetGravityWellDeparture(orbitBody);
    Entity& ship = *departure.ship;
    GalaxyPosition exit = GetHyperspaceDeparturePosition(ship, orbitBody, *hyperspaceTarget, PositionOf(ship), false);
    if (departure.formationOffset)
        exit = exit.Add(*departure.formationOffset);
    return exit;
}

// A cheap lower bound that spares the full search for an exit. True proves that the destination is
// farther away than the distance; false proves nothing, so a caller has to work out the real
// destination then.
bool IMove::MoveSegment::IsDestinationSurelyFartherThan(const GalaxyPosition& position, float distance) const
{
    // Only a way out of the owner's own gravity well is bounded, to a target that is its own orbit body too: there the
    // destination is the body's centre moved to the exit, which lies at least the least departure distance from the
    // centre, less the formation offset of a member beside its leader. The modes are tried in the destination's order.
    const bool isOwnExit = exitGravityWell && !goToPosition && !goThruPosition && !goToMovingPosition && target &&
                           target->GetIOrbitBody() && hyperspaceTarget && hyperspaceTarget->GetIOrbitBody() &&
                           OrbitBodyOf(*owner) == target && OrbitBodyOf(*target) == target;
    if (!isOwnExit)
        return false;
    // By the triangle inequality the exit can be no nearer to the position than its distance from
    // the centre, less the formation offset, less the position's own distance from the centre.
    // With 1000, 50 and 200 the bound is 750, which answers true for a distance of 700 if
    // destinationRounding is below 50.
    const GravityWellDeparture departure = GetGravityWellDeparture(*target);
    const double exitDistance =
        GetLeastHyperspaceDepartureDistance(*departure.ship, *target, *hyperspaceTarget, PositionOf(*departure.ship));
    const double formationOffset = departure.formationOffset ? departure.formationOffset->GetLength() : 0.0;
    const double fromCentre = GalaxyPosition::GetVectorToAbsolute(PositionOf(*target), position).GetLength();
    const double least = exitDistance - formationOffset - fromCentre;
    // A bound that is infinite or not a number proves nothing and gives false. The rounding margin
    // keeps a destination on the very edge from being called farther.
    return std::isfinite(least) && least > double(distance) + destinationRounding;
}

// Measured from the centre of the orbit body, so that GetTargetPosition gets the exit back by
// adding it to that body's position.
Vector3 IMove::MoveSegment::GetGravityWellExitOffset(Entity& orbitBody) const
{
    return GalaxyPosition::GetVectorToAbsolute(PositionOf(orbitBody), GetGravityWellExitPosition(orbitBody));
}

// The first flag set gives the name, and a leg without a mode gives an empty string. GetDebugText
// is what shows it.
const char* IMove::MoveSegment::GetMethodName() const
{
    if (goToPosition)
        return "m_goToPosition";
    if (goThruPosition)
        return "m_goThruPosition";
    if (goToMovingPosition)
        return "m_goToMovingPosition";
    if (exitGravityWell)
        return "m_exitGravityWell";
    if (hyperspaceToPosition)
        return "m_hyperspaceToPosition";
    if (faceDirection)
        return "m_faceDirection";
    if (rotateToCharge)
        return "m_rotateToCharge";
    if (avoidCollision)
        return "m_avoidCollision";
    return "";
}

// Vectors and floats go out as checksums, so two values that print alike but differ in their bits
// still show as different. Some labels occur twice, the first O being the owner and the second the
// offset, so the fields are told apart by their place in the line.
void IMove::MoveSegment::WriteSyncText(File& file)
{
    // A missing entity is written as 0.
    const auto id = [](const Entity* entity) { return entity ? entity->GetID() : 0; };
    file.Printf(
        "MoveSegment O=%d D=%d GTP=%d GThP=%d GTM=%d FD=%d EX=%d RC=%d HP=%d WH=%d AC=%d T=%d HT=%d HS=%d CT=%d "
        "O=%d EH=%d AC=%d UT=%d T=%d D=%d F=%d\n",
        id(owner), int(done), int(goToPosition), int(goThruPosition), int(goToMovingPosition), int(faceDirection),
        int(exitGravityWell), int(rotateToCharge), int(hyperspaceToPosition), int(travelThroughWormhole),
        int(avoidCollision), id(target), id(hyperspaceTarget), id(hyperspaceSource), id(collisionTarget),
        int(CalculateCheckSumOfVector3(offset)),
        int(CalculateCheckSumOfVector3(offsetFromOrbitBodyWhenHyperspaceEntered)), int(acceptCloser), int(useTolerance),
        int(CalculateCheckSumOfFloat(tolerance)), int(CalculateCheckSumOfVector3(direction)), int(follow));
}

// Builders.

IMove::IMove(Entity& owner) : owner(owner) {}

// Every builder starts here, because the methods of a leg dereference its owner without a test.
IMove::MoveSegment IMove::MakeSegment() const
{
    MoveSegment segment;
    segment.owner = &owner;
    return segment;
}

// The only builder that sets useTolerance, and so the one whose leg stops short of the target and
// may enter a wormhole in UpdateGoToPosition. The options decide whether the queue is emptied and
// whether the leg starts at once; PlanRoute declines both.
void IMove::AddGoToTargetSegment(Entity* target, const GoToTargetOptions& options)
{
    MoveSegment segment = MakeSegment();
    segment.goToPosition = true;
    segment.useTolerance = true;
    segment.target = target;
    segment.acceptCloser = options.acceptCloser;
    segment.tolerance = options.tolerance;
    segment.follow = options.follow;
    AddSegment(segment, options.clearFirst, options.startNow);
}

// Without a tolerance the leg runs to the exact offset from the target and ends only when ship
// physics reports its movement done.
void IMove::AddGoToPositionSegment(Entity* target, const Vector3& offset)
{
    MoveSegment segment = MakeSegment();
    segment.goToPosition = true;
    segment.target = target;
    segment.offset = offset;
    AddSegment(segment, true, true);
}

void IMove::AddGoThruSegment(Entity* target, const Vector3& offset)
{
    MoveSegment segment = MakeSegment();
    segment.goThruPosition = true;
    segment.target = target;
    segment.offset = offset;
    AddSegment(segment, true, true);
}

void IMove::AddGoToMovingPositionSegment(Entity* target, const Vector3& offset)
{
    MoveSegment segment = MakeSegment();
    segment.goToMovingPosition = true;
    segment.target = target;
    segment.offset = offset;
    AddSegment(segment, true, true);
}

// The target is the body to leave and hyperspaceTarget the one to jump to. The leg is queued
// without a start, and it is the first to fly of the three that PlanRoute adds.
void IMove::AddExitGravityWellSegment(Entity* orbitBody, Entity* jumpTarget)
{
    MoveSegment segment = MakeSegment();
    segment.exitGravityWell = true;
    segment.target = orbitBody;
    segment.hyperspaceSource = orbitBody;
    segment.hyperspaceTarget = jumpTarget;
    // Each way out gets its own fail-safe. A timer left running from an earlier exit would let
    // HasReachedGravityWellExit end this one before the ship had come near the edge.
    failSafeTimerStarted = false;
    AddSegment(segment, false, false);
}

void IMove::AddRotateToChargeSegment(Entity* jumpTarget)
{
    MoveSegment segment = MakeSegment();
    segment.rotateToCharge = true;
    segment.target = jumpTarget;
    segment.hyperspaceTarget = jumpTarget;
    segment.hyperspaceSource = OrbitBodyOf(owner);
    // Without an orbit body there is no centre to measure from, and the direction in which the
    // ship points takes the offset's place. UpdateRotateToCharge measures it again while the ship
    // turns.
    segment.offsetFromOrbitBodyWhenHyperspaceEntered =
        segment.hyperspaceSource
            ? GalaxyPosition::GetVectorToAbsolute(PositionOf(*segment.hyperspaceSource), PositionOf(owner))
            : owner.GetISpatial()->GetBasis().rotation.forward;
    AddSegment(segment, false, false);
}

void IMove::AddHyperspaceSegment(Entity* source, Entity* target, bool travelThroughWormhole, bool startNow)
{
    MoveSegment segment = MakeSegment();
    segment.hyperspaceToPosition = true;
    segment.target = target;
    segment.hyperspaceTarget = target;
    segment.hyperspaceSource = source;
    segment.travelThroughWormhole = travelThroughWormhole;
    segment.offsetFromOrbitBodyWhenHyperspaceEntered =
        source ? GalaxyPosition::GetVectorToAbsolute(PositionOf(*source), PositionOf(owner))
               : owner.GetISpatial()->GetBasis().rotation.forward;
    AddSegment(segment, false, startNow);
}

// Keeps the queue and starts at once, so the swerve interrupts the leg in front, which takes over
// again when the swerve is done.
void IMove::AddAvoidCollisionSegment(const Vector3& offset, Entity* target, Entity* collisionTarget)
{
    MoveSegment segment = MakeSegment();
    segment.avoidCollision = true;
    segment.offset = offset;
    segment.target = target;
    segment.collisionTarget = collisionTarget;
    AddSegment(segment, false, true);
}

void IMove::AddFaceDirectionSegment(const Vector3& direction)
{
    MoveSegment segment = MakeSegment();
    segment.faceDirection = true;
    segment.direction = direction.GetNormalized();
    AddSegment(segment, true, true);
}

// The direction is fixed when the leg is made, so the owner does not keep turning if what stood at
// the position moves on.
void IMove::AddFacePositionSegment(const GalaxyPosition& position)
{
    if (!IsEntityInHyperspace(&owner))
        AddFaceDirectionSegment(GalaxyPosition::GetVectorToAbsolute(PositionOf(owner), position));
}

// Does nothing while the owner is in hyperspace, so a jump under way keeps its queue, even against
// clearFirst.
void IMove::AddSegment(const MoveSegment& segment, bool clearFirst, bool startNow)
{
    if (IsEntityInHyperspace(&owner))
        return;

    if (clearFirst)
        segments.Clear();

    // At most one swerve leads the queue. A second one replaces it only if its aim is nearer to
    // the owner: against a swerve aimed 500 away, one at 300 takes its place and one at 600 is
    // dropped. Stacking them would make the ship fly every detour in turn.
    if (segment.avoidCollision && !segments.IsEmpty() && segments.Front().avoidCollision)
    {
        const auto aim = [](const MoveSegment& swerve) { return swerve.GetTargetPosition(nullptr, swerve.offset); };
        const auto distanceSquared = [&](const GalaxyPosition& position) {
            return GalaxyPosition::GetVectorToAbsolute(PositionOf(owner), position).GetLengthSquared();
        };
        // Squared lengths keep the same order as lengths, so no root is needed.
        if (distanceSquared(aim(segment)) < distanceSquared(aim(segments.Front())))
        {
            segments.PopFront();
            segments.PushFront(segment);
            StartFrontSegment();
        }
        return;
    }

    // Without startNow the leg just stands in front, and the next pass of Update picks it up. Code
    // that runs inside UpdateSegment still reads its own leg after this push, so the container has
    // to leave its elements in place.
    segments.PushFront(segment);
    if (startNow)
        StartFrontSegment();
}

// The queue.

const IMove::MoveSegment* IMove::GetSecondSegment() const
{
    if (segments.GetCount() < 2)
        return nullptr;
    return &*std::next(segments.begin());
}

// The queue is flown from front to back, so the last target found is where the whole plan ends.
// Legs without a target are passed over, and null means that no leg has one.
Entity* IMove::GetLastSegmentTarget() const
{
    Entity* last = nullptr;
    for (const MoveSegment& segment : segments)
        if (segment.target)
            last = segment.target;
    return last;
}

// The jump nearest to the front, whether it is under way or still waiting behind other legs.
// GetTargetPosition asks a target for it to learn where the target will arrive.
const IMove::MoveSegment* IMove::GetHyperspaceSegment() const
{
    for (const MoveSegment& segment : segments)
        if (segment.hyperspaceToPosition)
            return &segment;
    return nullptr;
}

const IMove::MoveSegment* IMove::GetExitGravityWellSegment() const
{
    for (const MoveSegment& segment : segments)
        if (segment.exitGravityWell)
            return &segment;
    return nullptr;
}

// A leg that follows does not end by arriving. Once the flag is gone, each leg ends by the usual
// tests of its mode.
void IMove::StopFollowing()
{
    for (MoveSegment& segment : segments)
        segment.follow = false;
}

// Only an exact go-to leg is changed, since a go-through leg knows no tolerance. Ship physics
// hears of the change at the next update, which steers by the flags again.
void IMove::ConvertFrontToGoThru()
{
    if (segments.IsEmpty() || !segments.Front().goToPosition || segments.Front().useTolerance)
        return;
    segments.Front().goToPosition = false;
    segments.Front().goThruPosition = true;
}

// An index outside the queue is ignored. Only the removal of the front leg starts another one;
// taking out a waiting leg leaves the active one undisturbed.
void IMove::RemoveSegment(int index)
{
    if (index < 0 || index >= segments.GetCount())
        return;
    segments.Erase(std::next(segments.begin(), index));
    if (index == 0)
        StartFrontSegment();
}

void IMove::RemoveSegmentsTargeting(Entity& entity)
{
    const auto isTargeting = [&](const MoveSegment& segment) {
        return segment.target == &entity || segment.collisionTarget == &entity;
    };
    // Asked before anything is removed, because the front leg needs more than erasing:
    // AbortSegment has to end a charge or a jump in progress while the leg still names its target.
    const bool frontGoes = !segments.IsEmpty() && isTargeting(segments.Front());
    if (frontGoes)
        AbortSegment(segments.Front());
    segments.RemoveIf(isTargeting);
    if (frontGoes)
        StartFrontSegment();
}

// Refused in hyperspace, where a jump has to run to its end. ClearAndLeaveHyperspace is the way to
// drop the legs in any state.
void IMove::Stop()
{
    if (IsEntityInHyperspace(&owner))
        return;
    segments.Clear();
    if (IShipPhysics* physics = owner.GetIShipPhysics())
        physics->ClearDestination();
}

// Empties the queue whatever the hyperspace state is, then stops the effects and sets the state to
// None, so that no jump is left without a leg to watch over it.
void IMove::ClearAndLeaveHyperspace()
{
    segments.Clear();
    if (IHyperspace* hyperspace = owner.GetIHyperspace())
    {
        hyperspace->StopAllEffects();
        hyperspace->SetState(HyperspaceState::None);
    }
}

// Takes the first leg from the front that travels, not the last one of the queue, so with a route
// of several hops it is the next stop. Turns and swerves are skipped as they say nothing about
// where the ship is bound.
GalaxyPosition IMove::GetFinalDestination() const
{
    for (const MoveSegment& segment : segments)
        if (!segment.faceDirection && !segment.rotateToCharge && !segment.avoidCollision)
            return segment.GetDestinationPosition();
    return PositionOf(owner);
}

// The first leg that is not a swerve decides: a turning leg by its direction, any other by the way
// to its destination. The present up vector is kept, and with an empty queue the present rotation
// is returned.
Matrix33 IMove::GetFinalOrientation() const
{
    const Matrix33& current = owner.GetISpatial()->GetBasis().rotation;
    for (const MoveSegment& segment : segments)
    {
        if (segment.avoidCollision)
            continue;
        Vector3 forward;
        if (segment.faceDirection || segment.rotateToCharge)
            forward = segment.direction;
        else
        {
            const Vector3 toDestination =
                GalaxyPosition::GetVectorToAbsolute(PositionOf(owner), segment.GetDestinationPosition())
                    .GetNormalized();
            // The vector has been normalized, so the limit of 0.01 separates a real direction, of
            // squared length about 1, from the lack of one when the owner stands at its
            // destination.
            forward = toDestination.GetLengthSquared() > 0.01f ? toDestination : Vector3();
        }
        return Matrix33::FromForwardAndUp(forward, current.up);
    }
    return current;
}

// The update.

void IMove::Update()
{
    // Several legs may end in one update, since a leg that RemoveSegment starts can be done at
    // once and is then removed on the next round.
    while (!segments.IsEmpty())
    {
        MoveSegment& front = segments.Front();
        RefreshAim(front);
        UpdateSegment(front, GetSecondSegment(), nullptr);
        // The queue's front is asked again instead of the reference, because UpdateSegment may
        // have put other legs before the one it was given. A new leg that is not done ends the
        // update.
        if (!segments.Front().done)
            return;
        RemoveSegment(0);
    }
}

// Runs when a leg comes to the front to be started, and is the only caller that hands
// UpdateSegment a start destination, which is how a jump leg knows that it has to begin.
void IMove::StartFrontSegment()
{
    if (segments.IsEmpty())
        return;
    MoveSegment& front = segments.Front();
    const GalaxyPosition destination = front.GetDestinationPosition();
    // Steering comes before the first test. Many modes end when ship physics reports its movement
    // done, and until it is steered it still answers for the leg before, which would end this one
    // at once.
    SteerShipPhysics(front, destination, GetSecondSegment());
    UpdateSegment(front, GetSecondSegment(), &destination);
    // The front is looked up again: UpdateSegment may have queued a route, and then it is the
    // first leg of the route that needs an aim.
    if (!segments.IsEmpty())
        RefreshAim(segments.Front());
}

// Keeps up with what moves. A charge turn points at the arrival place, and a way out gets its exit
// from the body that the owner is around now. A finished leg keeps its last aim, and without an
// orbit body so does a way out.
void IMove::RefreshAim(MoveSegment& segment) const
{
    if (segment.done)
        return;
    if (segment.rotateToCharge)
        segment.direction =
            GalaxyPosition::GetVectorToAbsolute(PositionOf(owner), segment.GetHyperspaceArrivalPosition(false))
                .GetNormalized();
    else if (segment.exitGravityWell)
        if (Entity* orbitBody = OrbitBodyOf(owner))
            segment.offset = segment.GetGravityWellExitOffset(*orbitBody);
}

GalaxyPosition IMove::GetAimedDestination(const MoveSegment& segment) const
{
    // The destination of a way out of a gravity well is its target plus a fresh exit from it, the offset that the
    // aim has just set when the target is the owner's orbit body; the modes are tried in the destination's order.
    const bool isExitAimed = segment.exitGravityWell && !segment.goToPosition && !segment.goThruPosition &&
                             !segment.goToMovingPosition && !segment.rotateToCharge && segment.target &&
                             segment.target == OrbitBodyOf(owner);
    return isExitAimed ? segment.GetTargetPosition(nullptr, segment.offset) : segment.GetDestinationPosition();
}

// Turning without a target needs no path. For any other leg a missing target makes RequestPath
// answer NoTarget, so the leg counts as unreachable and UpdateSegment ends it.
bool IMove::IsSegmentReachable(const MoveSegment& segment)
{
    if ((segment.rotateToCharge || segment.faceDirection) && !segment.target)
        return true;
    return RequestPath(segment.target, false, true) == MoveRequestStatus::Allowed;
}

// One pass over a leg: end it if it can no longer be reached, let its mode decide whether it is
// done, and steer again if it is not. A null startDestination marks an ordinary update.
void IMove::UpdateSegment(MoveSegment& segment, const MoveSegment* next, const GalaxyPosition* startDestination)
{
    const bool isStart = startDestination != nullptr;
    if (segment.done)
        return;
    if (!IsSegmentReachable(segment))
    {
        segment.done = true;
        return;
    }

    // Steering the ship and asking for its path change nothing that the start's destination was found from.
    const GalaxyPosition destination = isStart ? *startDestination : GetAimedDestination(segment);
    // Squads do without ship physics and routes here: they have arrived when the destination lies
    // within their own radius. With a radius of 60, a distance of 55 ends the leg and 65 does not,
    // while a leg that follows goes on either way.
    if (owner.Answers(EntityInterface::ISquad))
    {
        segment.done =
            !segment.follow &&
            GalaxyPosition::GetVectorToAbsolute(PositionOf(owner), destination).GetLength() <= RadiusOf(owner);
    }
    else if (segment.NeedsJump())
        PlanRoute(segment);
    else if (segment.goToPosition)
        UpdateGoToPosition(segment);
    else if (segment.goThruPosition || segment.goToMovingPosition || segment.faceDirection)
        segment.done = IsShipPhysicsDone(owner);
    else if (segment.exitGravityWell)
    {
        UpdateExitGravityWell(segment, destination);
        if (segment.done)
            return;
    }
    else if (segment.hyperspaceToPosition)
        UpdateHyperspace(segment, isStart);
    else if (segment.rotateToCharge)
        UpdateRotateToCharge(segment);
    else if (segment.avoidCollision)
    {
        UpdateAvoidCollision(segment);
        if (segment.done)
            return;
    }

    // A leg that planned a route now stands behind the legs that it queued.
    if (!segment.done && &segments.Front() == &segment)
        SteerShipPhysics(segment, destination, next);
}

// A leg that follows is never ended here and is steered anew on every update. An exact leg waits
// for ship physics; a leg with a tolerance can also end early, if it accepts being closer.
void IMove::UpdateGoToPosition(MoveSegment& segment)
{
    if (segment.follow)
        return;
    if (!segment.useTolerance)
    {
        segment.done = IsShipPhysicsDone(owner);
        return;
    }

    const bool within = segment.target && GetDistanceBetweenEntities(false, owner, *segment.target) < segment.tolerance;
    // A wormhole pushes away what touches it, so a ship bound into one never reaches its centre: it has arrived once
    // it is near enough to travel through.
    const bool canEnterWormhole = owner.GetIHyperspace() && CanEntityTravelThroughWormhole(owner, segment.target);
    if ((segment.acceptCloser && (within || canEnterWormhole)) || IsShipPhysicsDone(owner))
    {
        segment.done = true;
        // Otherwise ship physics would go on toward the old destination after the leg has ended.
        if (IShipPhysics* physics = owner.GetIShipPhysics())
            physics->ClearDestination();
        if (canEnterWormhole)
        {
            Entity* orbitBody = OrbitBodyOf(owner);
            // The jump goes in front of this finished leg and starts at once. Update finds the leg
            // still marked done when the jump is over, and removes it.
            AddHyperspaceSegment(orbitBody, WormholeDestinationOf(orbitBody), true, true);
        }
    }
}

// Four things end the way out: the jump target is no longer in another gravity well, the ship is
// outside the well and within the jump angle, it has come within its arrival distance of the exit,
// or the fail-safe has run out.
void IMove::UpdateExitGravityWell(MoveSegment& segment, const GalaxyPosition& destination)
{
    IHyperspace& hyperspace = *owner.GetIHyperspace();
    if (!IsTargetInAnotherGravityWell(segment.hyperspaceTarget, hyperspace))
    {
        segment.done = true;
        return;
    }
    Entity* orbitBody = OrbitBodyOf(owner);
    // The exit is one suitable point among many. A ship that may already jump from where it is
    // does not have to fly on to it.
    if (orbitBody && segment.hyperspaceTarget && hyperspace.IsOutsideGravityWell(*orbitBody) &&
        hyperspace.IsWithinJumpAngle(*segment.hyperspaceTarget, *orbitBody))
    {
        segment.done = true;
        return;
    }
    const float distance = GalaxyPosition::GetVectorToAbsolute(PositionOf(owner), destination).GetLength();
    const IShipPhysics* physics = owner.GetIShipPhysics();
    if (physics && distance <= physics->GetArrivalDistance())
    {
        segment.done = true;
        return;
    }
    segment.done = HasReachedGravityWellExit(destination);
}

void IMove::UpdateHyperspace(MoveSegment& segment, bool isStart)
{
    IHyperspace* hyperspace = owner.GetIHyperspace();
    if (!hyperspace)
    {
        segment.done = true;
        return;
    }
    // The offset is measured only in normal space, so it freezes at the last place before the
    // jump. GetHyperspaceArrivalPosition goes on using that value while the ship is under way.
    if (IsEntityInNormalSpace(&owner))
        if (Entity* orbitBody = OrbitBodyOf(owner))
            segment.offsetFromOrbitBodyWhenHyperspaceEntered = GetVectorBetweenEntities(*orbitBody, owner);
    // Only the start begins the jump; later updates just watch it.
    if (isStart)
        hyperspace->BeginJump(segment.travelThroughWormhole ? JumpType::Wormhole : JumpType::Hyperspace,
                              segment.target);
    // The state None is also that of a jump that has not begun, which is why BeginJump comes
    // before this test. A blocked jump keeps its leg until the block is gone.
    segment.done = hyperspace->GetState() == HyperspaceState::None && !hyperspace->IsBlocked();
}

// Ends at once if no jump is needed any more. Otherwise the ship has to face its charge direction,
// and the conditions after that can only hold it back longer.
void IMove::UpdateRotateToCharge(MoveSegment& segment)
{
    IHyperspace* hyperspace = owner.GetIHyperspace();
    if (!hyperspace || !IsTargetInAnotherGravityWell(segment.hyperspaceTarget, *hyperspace))
    {
        segment.done = true;
        return;
    }
    if (Entity* orbitBody = OrbitBodyOf(owner))
        segment.offsetFromOrbitBodyWhenHyperspaceEntered = GetVectorBetweenEntities(*orbitBody, owner);
    segment.done = IsShipPhysicsDone(owner) || IsFacingChargeDirection();
    // Asked only of a ship that has finished its own turn. A ship outside a formation skips the
    // question.
    if (segment.done && IsInFormation(owner))
        segment.done = IsFormationReadyToJump(owner);
    // Under this order a fleet member lets its leader go first: while the leader is around the
    // same orbit body and not yet in hyperspace, the leg stays open. A leader that is already
    // elsewhere holds nobody back.
    if (segment.done && CurrentOrderTypeOf(owner) == OrderType::MoveArbitraryAuto)
    {
        Entity* leader = GetFleetLeaderOf(owner);
        Entity* orbitBody = OrbitBodyOf(owner);
        if (leader && leader != &owner && orbitBody && OrbitBodyOf(*leader) == orbitBody &&
            !IsEntityInHyperspace(leader))
            segment.done = false;
    }
    if (segment.done)
        if (IShipPhysics* physics = owner.GetIShipPhysics())
            physics->ClearDestination();
}

// A swerve ends with its movement, or early if a way out of the gravity well is queued behind it
// and that way out has become needless. The swerve then does not delay the jump.
void IMove::UpdateAvoidCollision(MoveSegment& segment)
{
    segment.done = IsShipPhysicsDone(owner);
    if (segment.done)
        return;
    const MoveSegment* exit = GetExitGravityWellSegment();
    IHyperspace* hyperspace = owner.GetIHyperspace();
    Entity* orbitBody = OrbitBodyOf(owner);
    if (!exit || !hyperspace)
        return;
    const bool clear = orbitBody && exit->hyperspaceTarget && hyperspace->IsOutsideGravityWell(*orbitBody) &&
                       hyperspace->IsWithinJumpAngle(*exit->hyperspaceTarget, *orbitBody);
    // HasReachedGravityWellExit may start the fail-safe timer, so time spent swerving near the
    // exit counts as well. When the ship is already clear it is not called.
    segment.done = clear || HasReachedGravityWellExit(exit->GetDestinationPosition());
    if (segment.done)
        if (IShipPhysics* physics = owner.GetIShipPhysics())
            physics->ClearDestination();
}

// Turns the mode into an order to ship physics, on every start and every update that leaves the
// leg open. A jump leg gives no movement order. Without ship physics nothing happens.
void IMove::SteerShipPhysics(const MoveSegment& segment, const GalaxyPosition& destination, const MoveSegment* next)
{
    IShipPhysics* physics = owner.GetIShipPhysics();
    if (!physics)
        return;

    if (segment.avoidCollision && next)
    {
        const float toNext =
            GalaxyPosition::GetVectorToAbsolute(destination, next->GetDestinationPosition()).GetLength();
        const IRigidBody* body = owner.GetIRigidBody();
        const float speed = body ? body->GetLinearVelocity().GetLength() : 0.0f;
        // If the ship can stop between the swerve point and the next destination, it flies through
        // the point without braking. With a stopping distance of 300 and the next destination 1000
        // away it passes through; with 200 it stops at the point, or it would overshoot what
        // follows.
        if (physics->GetStoppingDistance(speed) < toNext)
            physics->MoveThroughPosition(destination);
        else
            physics->MoveToPosition(destination);
    }
    else if (segment.goToPosition || segment.exitGravityWell)
        physics->MoveToPosition(destination);
    else if (segment.goThruPosition || segment.avoidCollision)
        physics->MoveThroughPosition(destination);
    else if (segment.goToMovingPosition)
    {
        // A target without ILinearVelocity is treated as standing still. Only the speed is passed
        // on, not its direction.
        ILinearVelocity* velocity = segment.target ? segment.target->GetILinearVelocity() : nullptr;
        physics->MoveToMovingPosition(destination, velocity ? velocity->GetCurrentLinearVelocity().GetLength() : 0.0f);
    }
    else if (segment.faceDirection || segment.rotateToCharge)
    {
        // The old destination goes first, so that the ship turns on the spot and does not keep
        // flying.
        physics->ClearDestination();
        physics->FaceDirection(segment.direction, facingTolerance);
    }

    // Set in every mode, so that a fast member does not leave the slowest ship of its formation
    // behind.
    if (const std::optional<float> slowest = GetFormationSlowestMaxSpeed(owner))
        physics->RestrictMaxSpeedLinear(*slowest);
}

// Ends a leg whose target is going away. A charge is simply cancelled, but a ship already between
// two bodies has no place in normal space to fall back to, so its jump is completed at the target.
void IMove::AbortSegment(MoveSegment& segment)
{
    segment.done = true;
    if (IShipPhysics* physics = owner.GetIShipPhysics())
        physics->ClearDestination();
    IHyperspace* hyperspace = owner.GetIHyperspace();
    if (!segment.hyperspaceToPosition || !hyperspace)
        return;
    if (hyperspace->GetState() == HyperspaceState::Charging)
        hyperspace->CancelCharge();
    else if (hyperspace->GetState() == HyperspaceState::Hyperspace)
    {
        // Posted before CompleteJump ends the flight that the event tells of.
        hyperspace->PostHostileFleetEnRoute(segment.target);
        hyperspace->CompleteJump(segment.target, JumpType::Hyperspace);
    }
    if (hyperspace->GetState() == HyperspaceState::Wormhole)
        hyperspace->CompleteJump(segment.target, JumpType::Wormhole);
}

// Measured against the aimed direction where that is a unit vector, otherwise against the jump
// target itself. False unless a charge turn leads the queue.
bool IMove::IsFacingChargeDirection() const
{
    if (segments.IsEmpty() || !segments.Front().rotateToCharge)
        return false;
    const MoveSegment& front = segments.Front();
    if (front.direction.IsNormalized())
        return IsEntityFacingDirection(owner, front.direction, chargeAlignmentAngle);
    return front.hyperspaceTarget && IsEntityWithinAngle(owner, chargeAlignmentAngle, *front.hyperspaceTarget);
}

// A fail-safe for a ship that hovers near its exit and never quite gets there. The timer starts
// the first time the gap is within range and then runs on, even if the ship drifts away again;
// only a new way out resets it.
bool IMove::HasReachedGravityWellExit(const GalaxyPosition& exit)
{
    // Measured from the hull, not the centre: 500 from the exit with a radius of 80 leaves a gap
    // of 420. Inside its own radius the gap is negative and still counts as near.
    const float gap =
        float(double(GalaxyPosition::GetVectorToAbsolute(PositionOf(owner), exit).GetLength()) - RadiusOf(owner));
    const double now = GameClock::Get().GetGameTime();
    if (!failSafeTimerStarted && gap < gravityWellExitFailSafeRange)
    {
        failSafeTimerStarted = true;
        failSafeHyperspaceTimerStartTime = float(now);
    }
    return failSafeTimerStarted && now - failSafeHyperspaceTimerStartTime > gravityWellExitFailSafeSeconds;
}

// Reachability and routes.

MoveRequestStatus IMove::RequestPath(Entity* target, bool reportRefusal, bool allowHostile)
{
    return RequestPath(target, reportRefusal, allowHostile, false);
}

// For a caller that already knows the target to be detected. The other tests still apply, and no
// refusal is shown.
MoveRequestStatus IMove::RequestPathToDetected(Entity& target, bool allowHostile)
{
    return RequestPath(&target, false, allowHostile, true);
}

// The tests run from cheap to costly, and the first that fails gives the answer. Only a failed
// path search is ever shown to the player, and only when reportRefusal asks for it; the other
// refusals are told by the status alone.
MoveRequestStatus IMove::RequestPath(Entity* target, bool reportRefusal, bool allowHostile, bool isKnownDetected)
{
    if (!target)
        return MoveRequestStatus::NoTarget;
    // A ship that cannot jump may still move to what shares its orbit body, or to a target without
    // one when it has none itself.
    if (!CanEntityHyperspace(&owner) && OrbitBodyOf(*target) != OrbitBodyOf(owner))
        return MoveRequestStatus::CannotJump;

    Galaxy* galaxy = owner.GetGalaxy();
    const IPlayerOwned* targetOwned = target->GetIPlayerOwned();
    const int ownerIndex = PlayerIndexOf(owner);
    if (galaxy && owner.GetIPlayerOwned() && targetOwned && targetOwned->GetPlayerIndex() != -1 &&
        galaxy->GetCombatPlayers().IsEnemyEntity(targetOwned->GetPlayerIndex(), owner))
    {
        // Worked out first but returned second, so for a target that is both undetected and in
        // transit the answer is TargetUndetected.
        const bool destinationUnknown =
            !IsEntityInNormalSpace(target) && !GetEntityOrbitBodySeenBy(target, owner, false);
        // Planets and stars need no detection, so an enemy planet remains a valid target.
        if (!isKnownDetected && !target->GetIPlanet() && !target->GetIStar() &&
            !galaxy->GetCombatPlayers().IsEntityDetected(ownerIndex, *target))
            return MoveRequestStatus::TargetUndetected;
        if (destinationUnknown)
            return MoveRequestStatus::DestinationUnknown;
    }

    IHyperspace* hyperspace = owner.GetIHyperspace();
    Entity* targetBody = EffectiveOrbitBodyOf(*target);
    // The far end of the wormhole where the owner is needs no path search, as the ship gets there
    // without crossing the star lanes.
    const bool throughWormhole = targetBody && WormholeDestinationOf(OrbitBodyOf(owner)) == targetBody;
    if (hyperspace && galaxy && !throughWormhole)
    {
        PathQuery query;
        query.goal = targetBody;
        query.ship = &owner;
        query.avoidHostile = !allowHostile;
        query.SetRestrictedByPlayer();
        // No list is passed for the path: here only the result matters. PlanRoute searches again
        // for the hops.
        const PathResult result = galaxy->GetPathCache().FindPath(nullptr, query);
        if (result != PathResult::Found)
        {
            if (reportRefusal)
            {
                const PathRefusal refusal = GetPathRefusal(result);
                galaxy->GetListener().TellOfRefusal(owner, refusal.type, refusal.stringID);
            }
            return MoveRequestStatus::NoPath;
        }
    }

    // An automatic order keeps to its gravity well; where the target stands is asked only of one.
    const OrderType order = CurrentOrderTypeOf(owner);
    if (hyperspace && IsAutoOrderType(order) && order != OrderType::MoveArbitraryAuto &&
        IsTargetInAnotherGravityWell(target, *hyperspace))
        return MoveRequestStatus::AutoOrderElsewhere;
    return MoveRequestStatus::Allowed;
}

// Puts the legs of a route in front of the given one. If there is no way, it adds nothing and
// leaves that leg as it is, to be tried again on the next update.
void IMove::PlanRoute(const MoveSegment& segment)
{
    Entity* here = OrbitBodyOf(owner);
    Entity* goal = CurrentOrderTypeOf(owner) == OrderType::MoveArbitraryAuto
                       ? GetOrbitBodyOfOrderTarget(segment.target, owner)
                       : GetEntityOrbitBodySeenBy(segment.target, owner, false);
    if (RequestPath(goal, false, true) != MoveRequestStatus::Allowed)
        return;

    if (here && goal && WormholeDestinationOf(here) == goal &&
        HasResearchBool(owner, ResearchBoolModifierType::AllowWormHoleTravel))
    {
        // Flying to the wormhole is all that is queued; UpdateGoToPosition adds the jump when the
        // ship is near enough. The queue is kept, since the leg that asked is still in it.
        AddGoToTargetSegment(here, {.clearFirst = false, .startNow = false});
        return;
    }

    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    PathQuery query;
    query.goal = goal;
    query.ship = &owner;
    // Avoidance is a wish, not a condition: with retryWithoutAvoidance set, a ship that shuns
    // hostile wells is not left without a route when no other exists.
    query.avoidHostile = !CanRouteThroughHostiles(owner);
    query.retryWithoutAvoidance = true;
    query.SetRestrictedByPlayer();
    EntityList path;
    if (galaxy->GetPathCache().FindPath(&path, query) != PathResult::Found)
        return;

    // Legs are pushed in front, so the farthest hop has to go in first. A path B, C, goal becomes
    // goal, C, B; C and then B are pushed, and the queue reads B, C and the leg that asked.
    path.Reverse();
    if (path.GetCount() > 1)
    {
        for (Entity* hop : path)
            if (hop != goal)
                AddGoToTargetSegment(hop, {.tolerance = GetArrivalRadius(hop), .clearFirst = false, .startNow = false});
        return;
    }
    // Queued in reverse for the same reason: the ship flies the way out, then turns to charge,
    // then jumps. None is started here, since this runs in the middle of another leg's update.
    AddHyperspaceSegment(here, goal, false, false);
    AddRotateToChargeSegment(goal);
    AddExitGravityWellSegment(here, goal);
}

// How near counts as having arrived. For a ship of radius 40 and a body of radius 500 around which
// it already is, that is 540 if the body has a mesh or is a wormhole and 40 if not. A body
// elsewhere answers with its whole move area.
float IMove::GetArrivalRadius(Entity* target) const
{
    if (!target)
        return 0.0f;
    const float both = float(double(RadiusOf(owner)) + RadiusOf(*target));
    const IOrbitBody* body = target->GetIOrbitBody();
    if (!body)
        return both;
    if (target != OrbitBodyOf(owner))
        return body->GetDefinition().moveAreaRadius;
    if (target->GetIMesh() || body->GetDefinition().isWormhole)
        return both;
    return RadiusOf(owner);
}

// State.

void IMove::DescribeState(Fields& fields)
{
    fields.List("moveSegmentCount", "moveSegment", segments);
    fields("failSafeTimerStarted", failSafeTimerStarted);
    fields("failSafeHyperspaceTimerStartTime", failSafeHyperspaceTimerStartTime, GameClock::timeBounds);
}

// Sums the state through DescribeState, so whatever is described there is also compared, in the
// same order.
std::uint32_t IMove::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

void IMove::WriteSyncText(File& file)
{
    for (MoveSegment& segment : segments)
        segment.WriteSyncText(file);
    file.Printf("FailSafe (%d) (%f)\n", int(failSafeTimerStarted), double(failSafeHyperspaceTimerStartTime));
}

void IMove::GetDebugText(DebugTextRender& text) const
{
    // White on a shadow of black that is fully transparent.
    const Color white = Color::FromNamedColorAlpha(NamedColor::White, 1.0f);
    if (owner.Answers(EntityInterface::IFormationMember))
    {
        // A timer that has not started shows 0, because its start time then means nothing.
        const double elapsed =
            failSafeTimerStarted ? GameClock::Get().GetGameTime() - failSafeHyperspaceTimerStartTime : 0.0;
        text.PrintColored(white, "UsingTimer = %s Time = %f", failSafeTimerStarted ? "TRUE" : "FALSE", elapsed);
    }
    for (const MoveSegment& segment : segments)
    {
        const IName* name = segment.target ? segment.target->GetIName() : nullptr;
        FixedString<256> targetName;
        if (name)
            targetName.GetBuffer().Format("%s", name->GetName());
        else
            targetName.GetBuffer().Format("%s", segment.target ? "non-IName" : "None");
        text.PrintColored(white, "Method = %s TargetName = %s Follow = %s", segment.GetMethodName(),
                          targetName.GetBuffer().View(), segment.follow ? "TRUE" : "FALSE");
    }
}

// Entities.

bool CanRouteThroughHostiles(Entity& entity)
{
    // PlanRoute avoids hostile wells for whatever answers false here, which is a cargo frigate
    // that can move.
    if (!entity.GetIMove())
        return true;
    // Mission rosters keep to their own routes too once computer players field them.
    const EntityDef& definition = entity.GetDefinition();
    // The order of the tests matters: the cast to FrigateDef holds only after the entity type has
    // been found to be Frigate.
    return !(entity.Answers(EntityInterface::ICargoShip) && definition.GetEntityType() == EntityType::Frigate &&
             static_cast<const FrigateDef&>(definition).cargoShip.IsCargoShip());
}

// The exit for an order given at a position, as an offset from the body's centre. The segment must
// have an owner. Without a jump target the position itself is the exit.
Vector3 GetGravityWellExitOffsetForOrder(Entity& orbitBody, const IMove::MoveSegment& segment,
                                         const GalaxyPosition& position)
{
    Entity& mover = *segment.owner;
    Entity* jumpTarget = segment.hyperspaceTarget;
    const GalaxyPosition& bodyPosition = PositionOf(orbitBody);
    if (!jumpTarget)
        return GalaxyPosition::GetVectorToAbsolute(bodyPosition, position);
    // A position already outside the well and within the jump angle is taken as it is, so the ship
    // leaves from where the order put it.
    if (IsPositionOutsideGravityWell(orbitBody, mover, position) &&
        GetAngleAtOrbitBody(orbitBody, *jumpTarget, position) < GameplayConstantsSystem::Get().jumpAngle)
        return GalaxyPosition::GetVectorToAbsolute(bodyPosition, position);

    GalaxyPosition exit = GetHyperspaceDeparturePosition(mover, orbitBody, *jumpTarget, position, true);
    // A member takes the exit beside its leader while the leader is around the same body. If the
    // leader is elsewhere, the member leaves from the exit found for the position, moved by its
    // own formation offset.
    if (Entity* leader = GetFormationLeaderOf(mover); leader && leader != &mover && leader->GetIHyperspace())
    {
        if (OrbitBodyOf(*leader) == &orbitBody)
            exit = segment.GetGravityWellExitPosition(orbitBody);
        else if (const std::optional<Vector3> formationOffset = GetFormationOffsetOf(mover))
            exit = exit.Add(*formationOffset);
    }
    return GalaxyPosition::GetVectorToAbsolute(bodyPosition, exit);
}

// Looks at both ends of a jump too, so it covers more than RemoveSegmentsTargeting, which goes by
// target and collisionTarget.
bool InvolvesEntity(const IMove::MoveSegment& segment, const Entity& entity)
{
    return segment.target == &entity || segment.hyperspaceTarget == &entity || segment.hyperspaceSource == &entity ||
           segment.collisionTarget == &entity;
}

} // namespace Velk
