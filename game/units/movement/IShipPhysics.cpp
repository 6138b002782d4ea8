/*
 * Steers a ship or a strike craft toward one stored destination. The move and face calls write
 * that destination and lower the done flags. Update first lets hyperspace act, then measures the
 * body, adds forces and torques until each flag is raised, brakes what is done and integrates once
 * at the end. The limits start from the definition and are scaled by buffs, research, the galaxy's
 * speed setting and safe areas, whose answers are kept between calls. Casts back to float fix
 * where a result is rounded, so reordering the arithmetic can change the state that is summed.
 */
#include "game/units/movement/IShipPhysics.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/TurnFields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DynamicsSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysicsDefinition.h"
#include "game/units/squads/ISquad.h"

#include <algorithm>
#include <bit>

namespace Velk
{
namespace
{

// The developer overlay's figures.
constexpr float minFacingLineLength = 50.0f;
// The drawn command line is this many times the command's share per unit of mass.
constexpr float commandLineScale = 10.0f;
const Color destinationColor = NamedColor::White;
const Color velocityColor = NamedColor::Green;
const Color commandColor = NamedColor::Red;

// Steering.
constexpr float rollDeadZone = 0.01f;             ///< Radians of roll that count as none.
// A slower spin gets a period of 0; at this rate a full turn takes about 628 seconds.
constexpr float minAngularSpeedForPeriod = 0.01f; ///< Radians per second.
constexpr float minDirectionDistance = 0.1f;      ///< Galaxy units within which there is no direction.
constexpr float pivotSpeedLimit = 0.1f;           ///< Units or radians per second below which a ship may pivot.
constexpr float pivotSpeedFactor = 0.1f;          ///< Of the top speed, while pivoting.
constexpr float pivotAngle = 1.0471976f;          ///< 60 degrees.
// A ship of radius 100 may pivot when its target is nearer than 130 units.
constexpr float pivotDistanceInRadii = 1.3f;
constexpr float turnRadiusLimit = 0.001f;
// How far the cosine may lie from -1: a target within about 2.6 degrees of dead astern counts as
// opposite.
constexpr float antiParallelLimit = 0.001f;
// Widens the circle that the present spin would fly, so that a target near its edge already counts
// as out of reach.
constexpr float turnRadiusFactor = 2.5f;
// About 1.8 degrees.
constexpr float arrivalFacingCosine = 0.9995f;
constexpr float rollStartAngle = 0.17453294f;     ///< 10 degrees.
constexpr float fullRollAngle = 1.5707964f;       ///< 90 degrees.
constexpr float maxRoll = 0.6108652f;             ///< 35 degrees.
constexpr float linearBrakeLimit = 1.0f;          ///< Units per second below which braking stops at once.
constexpr float angularBrakeLimit = 0.017453292f; ///< Radians per second below which braking stops at once.

// Strike craft.
constexpr float launchSpeed = 1.0f; ///< Up to it a craft thrusts straight ahead.
constexpr float straightFlightAngle = 0.17453294f;
constexpr float fighterRotationTolerance = 0.017453292f;
// Caps the speed of a curve as well: at an acceleration of 200 it is at most the root of 500 *
// 200, about 316.
constexpr float maxCurveRadius = 500.0f;

const GameplayConstantsSystem& Constants()
{
    return GameplayConstantsSystem::Get();
}

Entity* OrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

const Vector3* OrbitBodyUp(Entity& entity)
{
    Entity* body = OrbitBodyOf(entity);
    const ISpatial* spatial = body ? body->GetISpatial() : nullptr;
    return spatial ? &spatial->GetBasis().rotation.up : nullptr;
}

IPlayer* OwnerPlayerOf(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    Entity* player = owned ? owned->GetPlayer() : nullptr;
    return player ? player->GetIPlayer() : nullptr;
}

// A ship without a galaxy or an owning player gets 0, which ApplyPercent turns into a factor of 1.
float ResearchModifierOf(Entity& entity, ResearchFloatModifierType type)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    const Galaxy* galaxy = entity.GetGalaxy();
    if (!owned || !galaxy || owned->GetPlayerIndex() == -1)
        return 0.0f;
    return galaxy->GetPlayerSystem().GetResearchFloatModifier(owned->GetPlayerIndex(), type);
}

// An entity outside any galaxy is given the Normal speed setting, so the limits can be asked
// before it is placed.
const ShipPhysicsSpeedData& SpeedDataOf(Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    return Constants().shipPhysicsSpeedData[galaxy ? galaxy->GetShipPhysicsSpeed() : ShipPhysicsSpeed::Normal];
}

Vector3 ClampedLength(Vector3 vector, float maxLength)
{
    vector.ClampLength(maxLength);
    return vector;
}

/// t speed + a t² / 2, with t = speed / a.
float DistanceToChangeSpeed(float speed, float rate)
{
    // This comes to 1.5 speed² / rate: a speed of 100 at a rate of 50 gives t = 2 and 200 + 100 =
    // 300 units. The rate must not be 0.
    const double t = double(speed) / rate;
    return float(t * speed + 0.5 * rate * t * t);
}

/// Whether braking from `speed` down to the lower `targetSpeed` at that deceleration takes the whole distance.
bool IsWithinBrakingDistance(float speed, float targetSpeed, float distance, float deceleration)
{
    // Just the difference of the speeds counts: from 100 to 40 at 30 gives t = 2 and 120 + 60 =
    // 180 units. Callers check first that the target speed is lower, because a negative difference
    // would also give a positive distance.
    return distance <= DistanceToChangeSpeed(float(double(speed) - targetSpeed), deceleration);
}

// Expects unit vectors. A zero vector has a dot product of 0 and so lies a quarter turn from
// anything.
float AngleBetween(const Vector3& a, const Vector3& b)
{
    return ACos(Vector3::DotClamped(a, b));
}

/// How far a ship banks into a turn of that angle: none up to 10 degrees, all of maxRoll from 90.
float RollForAngle(float angle)
{
    // 50 degrees is halfway from 10 to 90 and gives half of maxRoll, 17.5 degrees. Smaller angles
    // give a negative share, which the clamp makes 0.
    const double share = (double(angle) - rollStartAngle) / (double(fullRollAngle) - rollStartAngle);
    return Clamp(float(share * maxRoll), 0.0f, maxRoll);
}

/// Latched from the first pass of the owner's galaxy, so that every peer banks its ships alike.
float MaxRollStepOf(Entity& entity, float dt)
{
    Galaxy* galaxy = entity.GetGalaxy();
    return galaxy ? galaxy->GetDynamicsSystem().GetMaxRollStep(dt)
                  : float(double(IShipPhysics::rollStepPerSecond) * dt);
}

} // namespace

// Equal bonuses and penalties are inverse factors: 0.5 makes 100 into 150, and -0.5 makes it 100 /
// 1.5, about 66.7. A penalty, however large, cannot bring the value to 0 or turn its sign, as
// plain multiplication by 1 + scalar would.
float ApplyPercent(float value, float scalar)
{
    return scalar >= 0.0f ? float(double(value) * (1.0 + scalar)) : float(double(value) / (1.0 - scalar));
}

// An entity without ship physics counts as able to move; just a definition can say otherwise.
bool CanEntityMove(Entity& entity)
{
    const IShipPhysics* physics = entity.GetIShipPhysics();
    return !physics || physics->GetShipPhysicsDefinition().CanMove();
}

// State.

void IShipPhysics::DestinationState::Describe(Fields& fields)
{
    // A read starts from Invalid, so that a goal which the record does not deliver is not left at
    // its former value.
    if (fields.IsReading())
        goal = DestinationGoal::Invalid;
    fields.Number("goal", goal, numbersOf<DestinationGoal>);
    fields("position", position);
    DescribeDirection(fields, "forward", forward);
    fields("speed", speed, UpToMagnitude(IRigidBody::mostSpeed));
    fields("angleTolerance", angleTolerance, angleSizeWithinTwoTurns);
}

IShipPhysics::IShipPhysics(Entity& owner, const IShipPhysicsDefinition& definition)
    : owner(owner), definition(definition)
{}

void IShipPhysics::DescribeState(Fields& fields)
{
    fields("DestinationState", destination);
    fields("DoneLinear", doneLinear);
    fields("DoneAngular", doneAngular);
    fields("RestrictMaxSpeedLinear", restrictMaxSpeedLinear);
    fields("MaxSpeedLinearRestriction", maxSpeedLinearRestriction, UpToMagnitude(IRigidBody::mostSpeed));
    // Saved, but left out of the sum.
    if (!fields.IsSumming())
        fields("Roll", roll, angleWithinTwoTurns);
}

void IShipPhysics::WriteSyncText(File& file)
{
    // Sums are printed instead of coordinates, so that two peers' texts differ even when the
    // values differ in their last bits. The angle tolerance has no number of its own and shows in
    // DS alone.
    const std::uint32_t destinationSum = CalculateCheckSumOfRecord(destination);
    file.Printf("SP: DS=%d DL=%d DA=%d RM=%d MS=%f\n", int(destinationSum), int(doneLinear), int(doneAngular),
                int(restrictMaxSpeedLinear), double(maxSpeedLinearRestriction));
    file.Printf("DS: G=%d P=%d F=%d S=%d\n", int(destination.goal),
                int(CalculateCheckSumOfGalaxyPosition(destination.position)),
                int(CalculateCheckSumOfVector3(destination.forward)), int(CalculateCheckSumOfFloat(destination.speed)));
}

void IShipPhysics::GetShipPhysicsDebugText(DebugTextRender& text) const
{
    // Apart from the body's speeds and the distance, these figures are what the last steering pass
    // left, so they stand still for a ship at rest. A strike craft's pass does not refresh the
    // stopping distance, the desired speed or the turn radius.
    const auto truth = [](bool value) { return value ? "True" : "False"; };
    const IRigidBody* body = owner.GetIRigidBody();
    const double speed = body ? body->GetLinearVelocity().GetLength() : 0.0;
    const double angularSpeed = body ? body->GetAngularVelocity().GetLength() : 0.0;
    const double distance =
        GalaxyPosition::GetVectorToAbsolute(owner.GetISpatial()->GetBasis().position, destination.position).GetLength();
    text.Print("Net = %.2f Dist = %.2f Stopping = %.2f Desired = %.2f Done:%s", speed, distance,
               double(stoppingDistance), double(desiredSpeed), truth(doneLinear));
    text.Print("AngVel = %.2f Dist = %.2f DotToDest = %.2f Roll = %.4f Done:%s", angularSpeed, double(rotationAngle),
               double(dotToDesiredDirection), double(roll), truth(doneAngular));
    text.Print("ID = %d RestrictedSpeed:%s %.2f CanReachTargetAtCurrentSpeed:%s TimeToStop:%s", owner.GetID(),
               truth(restrictMaxSpeedLinear), double(maxSpeedLinearRestriction), truth(canReachTarget), truth(braking));
    text.Print("TimeForRotation:%.1f TimeInCycle:%.1f TurnRadius:%.2f", double(rotationPeriod), double(timeInCycle),
               double(turnRadius));
}

void IShipPhysics::DrawDebug(const DebugFigureView& view) const
{
    if (destination.goal == DestinationGoal::None || !view.GetMainCamera() || !view.WasDrawnThisFrame(owner))
        return;
    const ISpatial& spatial = *owner.GetISpatial();
    const Vector3 at = view.GetDrawnOffset(owner);
    const bool isFacing = destination.goal == DestinationGoal::Face;
    // A facing has no place to draw to, so the line runs along the wanted direction, at least 50
    // units long to show beyond a small ship.
    const Vector3 target = isFacing ? at + destination.forward * std::max(spatial.GetRadius(), minFacingLineLength)
                                    : view.GetOffset(destination.position);
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    batch.AddLine(at, target, destinationColor);
    if (!isFacing)
    {
        // The circle marks the arrival distance, inside which SteerLinear counts the move as done.
        const Matrix33& axes = spatial.GetBasis().rotation;
        batch.AddCircle(target, axes[0], axes[2], GetArrivalDistance(), destinationColor);
    }
    batch.Stop();
}

void IShipPhysics::DrawDebugOther(const DebugFigureView& view) const
{
    const IRigidBody* body = owner.GetIRigidBody();
    if (!body || !view.GetMainCamera() || !view.WasDrawnThisFrame(owner))
        return;
    const Vector3 at = view.GetDrawnOffset(owner);
    const float mass = body->GetMass();
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    batch.AddLine(at, at + body->GetLinearVelocity(), velocityColor);
    // A body of mass 0 gets no command line, as its scale would divide by 0.
    if (mass > 0.0f)
        batch.AddLine(at, at + linearCommand * (commandLineScale / mass), commandColor);
    batch.Stop();
}

// Destinations.

void IShipPhysics::ClearDestination()
{
    // Position, direction and tolerance stay as they were. With both flags raised and the goal
    // None, the next passes of a ship just brake it and level its roll.
    doneLinear = true;
    doneAngular = true;
    restrictMaxSpeedLinear = false;
    destination.goal = DestinationGoal::None;
}

void IShipPhysics::MoveToPosition(const GalaxyPosition& position)
{
    // A new move drops the speed restriction, so RestrictMaxSpeedLinear has to be called after it.
    // The angle tolerance of an earlier FaceDirection is kept and still decides how close the turn
    // must come.
    doneLinear = false;
    doneAngular = false;
    restrictMaxSpeedLinear = false;
    destination.goal = DestinationGoal::Stop;
    destination.position = position;
}

void IShipPhysics::MoveThroughPosition(const GalaxyPosition& position)
{
    MoveToPosition(position);
    // Set after the call, which has just made the goal Stop.
    destination.goal = DestinationGoal::PassThrough;
}

void IShipPhysics::MoveToMovingPosition(const GalaxyPosition& position, float speed)
{
    MoveToPosition(position);
    destination.goal = DestinationGoal::ArriveAtSpeed;
    destination.speed = speed;
}

void IShipPhysics::FaceDirection(const Vector3& direction, float angleTolerance)
{
    // The linear part counts as done at once, so a moving ship brakes while it turns. The speed
    // restriction is left alone.
    doneLinear = true;
    doneAngular = false;
    destination.goal = DestinationGoal::Face;
    destination.angleTolerance = angleTolerance;
    if (direction.GetLength() > 0.0f)
    {
        destination.forward = direction;
        return;
    }
    // Without a direction the ship keeps its own heading, levelled to the plane of its orbit body:
    // with up (0, 1, 0), a forward of (0, 0.6, 0.8) becomes (0, 0, 0.8).
    const Vector3& forward = owner.GetISpatial()->GetBasis().rotation.forward;
    const Vector3* up = OrbitBodyUp(owner);
    destination.forward = up ? forward - forward.ProjectOnto(*up) : forward;
}

void IShipPhysics::SetDone(bool linear, bool angular)
{
    doneLinear = linear;
    doneAngular = angular;
}

void IShipPhysics::RestrictMaxSpeedLinear(float limit)
{
    maxSpeedLinearRestriction = limit;
    restrictMaxSpeedLinear = true;
}

// Limits.

float IShipPhysics::GetMaxSpeedLinear(bool isWithinSafeArea) const
{
    // The factors apply in turn: a top speed of 400 with a neutral buff and a game speed scalar of
    // 0.5 is 600, and a safe area scalar of 1 then makes it 1200. Fighters skip the game speed
    // scalar but not the safe area's.
    float speed = float(double(definition.maxSpeedLinear) *
                        GetBuffModifierScalar(&owner, BuffEntityModifierType::LinearMaxSpeed));
    if (!owner.Answers(EntityInterface::IFighter))
        speed = ApplyPercent(speed, SpeedDataOf(owner).shipLinearMaxSpeedGameSpeedScalar);
    if (isWithinSafeArea)
        speed = ApplyPercent(speed, Constants().physicsData.shipLinearMaxSpeedWhileSafeScalar);
    return speed;
}

float IShipPhysics::GetMaxAccelerationLinear(bool isWithinSafeArea) const
{
    float acceleration = float(double(definition.maxAccelerationLinear) *
                               GetBuffModifierScalar(&owner, BuffEntityModifierType::LinearThrust));
    if (!owner.Answers(EntityInterface::IFighter))
        acceleration = ApplyPercent(acceleration, SpeedDataOf(owner).shipLinearAccelerationGameSpeedScalar);
    if (isWithinSafeArea)
        acceleration = ApplyPercent(acceleration, Constants().physicsData.shipLinearAccelerationWhileSafeScalar);
    return acceleration;
}

float IShipPhysics::GetMaxDecelerationLinear(bool isWithinSafeArea) const
{
    // No buff is asked here, so a change of thrust leaves the braking limit as it is.
    float deceleration = definition.maxDecelerationLinear;
    if (!owner.Answers(EntityInterface::IFighter))
        deceleration = ApplyPercent(deceleration, SpeedDataOf(owner).shipLinearDecelerationGameSpeedScalar);
    if (isWithinSafeArea)
        deceleration = ApplyPercent(deceleration, Constants().physicsData.shipLinearDecelerationWhileSafeScalar);
    return deceleration;
}

float IShipPhysics::GetMaxAccelerationAngular() const
{
    float factor = 1.0f;
    // Research helps capital ships alone, while the buff applies to any owner. Neither the game
    // speed nor a safe area changes how fast a ship turns.
    if (owner.Answers(EntityInterface::ICapitalShip))
        factor = ApplyPercent(1.0f,
                              ResearchModifierOf(owner, ResearchFloatModifierType::CapitalShipAngularThrustAdjustment));
    factor = float(double(factor) * GetBuffModifierScalar(&owner, BuffEntityModifierType::AngularThrust));
    return float(double(definition.maxAccelerationAngular) * factor);
}

namespace
{

/// The owner of a ship in an orbit body's safe area: a normal player's index, or -1 for one that has none.
int SafeAreaPlayerIndexOf(Entity& ship)
{
    const IPlayerOwned* owned = ship.GetIPlayerOwned();
    // Indices from normalPlayerCount up get no safe area. The galaxy is tested here too, so
    // callers may dereference it once the result is not -1.
    if (!owned || !ship.GetGalaxy() || !owned->GetPlayer() || owned->GetPlayerIndex() >= normalPlayerCount)
        return -1;
    return owned->GetPlayerIndex();
}

/// The body is at peace with the player and holds no enemy strength that the player knows of.
bool FindSafeArea(Entity& body, const PlayerOrbitBodyInfo& info, int playerIndex, const Galaxy& galaxy)
{
    // Tested before the owner, so that even the player's own body is not safe while known enemies
    // there can deal damage.
    if (info.lastDetectedFleetInfoOfEnemyEntities.HasAnyDps())
        return false;
    // A body's owner as the ship's player last saw it.
    const IPlayerOwned* bodyOwned = body.GetIPlayerOwned();
    // A body that nobody owns counts as peaceful. This test comes first, as there is no owner to
    // ask about an alliance.
    return !bodyOwned || bodyOwned->GetPlayerIndex() == -1 ||
           galaxy.GetPlayerSystem().FindPlayer(playerIndex)->GetIPlayer()->GetAlliance().IsAtPeaceWithEntity(&body);
}

/// The same, kept with the player's record of the body while the limits' stamp stays.
bool IsSafeAreaOf(Entity& body, int playerIndex, const Galaxy& galaxy)
{
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    PlayerOrbitBodyInfo* info = orbitBody ? orbitBody->GetPlayerInfo(playerIndex) : nullptr;
    if (!info)
        return false;
    // Ships of one player at one body share this answer. Whatever FindSafeArea reads has to change
    // some part of the stamp, or an outdated answer is returned.
    PlayerOrbitBodyInfo::KeptSafeArea& kept = info->keptSafeArea;
    const ShipLimitsStamp stamp = IShipPhysics::GetLimitsStamp(galaxy);
    if (!kept.isKept || kept.stamp != stamp)
        kept = {.stamp = stamp, .isSafe = FindSafeArea(body, *info, playerIndex, galaxy), .isKept = true};
    return kept.isSafe;
}

} // namespace

ShipLimitsStamp IShipPhysics::GetLimitsStamp(const Galaxy& galaxy)
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    // The time is taken by its bits, so stamps match for exactly the same game time. The two
    // versions part them when relations or safe areas change within that time.
    return {.gameTime = std::bit_cast<std::uint64_t>(GameClock::Get().GetGameTime()),
            .relationsVersion = players.GetRelationsVersion(),
            .safeAreasVersion = players.GetSafeAreasVersion(),
            .shipPhysicsSpeed = int(galaxy.GetShipPhysicsSpeed())};
}

std::optional<ShipLimitsStamp> IShipPhysics::GetLimitsStamp(const Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    return galaxy ? std::optional(GetLimitsStamp(*galaxy)) : std::nullopt;
}

bool IShipPhysics::IsWithinSafeArea() const
{
    // The index is asked only when there is a body, so an index other than -1 proves that body and
    // galaxy both exist.
    Entity* body = OrbitBodyOf(owner);
    const int playerIndex = body ? SafeAreaPlayerIndexOf(owner) : -1;
    return playerIndex != -1 && IsSafeAreaOf(*body, playerIndex, *owner.GetGalaxy());
}

bool IShipPhysics::SafeAreas::IsWithinSafeArea(const IShipPhysics& physics)
{
    Entity* shipBody = OrbitBodyOf(physics.owner);
    const int shipPlayerIndex = shipBody ? SafeAreaPlayerIndexOf(physics.owner) : -1;
    if (shipPlayerIndex == -1)
        return false;
    // Neighbouring ships of one player at one body are answered without even a look at the stamp.
    // The holder must therefore call Forget when the answer may have changed, as Update does.
    if (shipBody != body || shipPlayerIndex != playerIndex)
    {
        body = shipBody;
        playerIndex = shipPlayerIndex;
        isSafe = IsSafeAreaOf(*body, playerIndex, *physics.owner.GetGalaxy());
    }
    return isSafe;
}

float IShipPhysics::GetHyperspaceSpeed() const
{
    const IPlayer* player = OwnerPlayerOf(owner);
    if (!player)
        return 0.0f;

    // These values hold for a ship that is not in hyperspace or whose front segment lacks an end:
    // the jump is taken as one between stars, without a gate and to no friend.
    bool phaseGate = false;
    bool betweenStars = true;
    bool toFriendly = false;
    const IHyperspace* hyperspace = owner.GetIHyperspace();
    const IMove* move = owner.GetIMove();
    const IMove::MoveSegment* front = move ? move->GetFrontSegment() : nullptr;
    if (hyperspace && hyperspace->GetState() == HyperspaceState::Hyperspace && front && front->hyperspaceSource &&
        front->hyperspaceTarget)
    {
        const auto isGateEnd = [](Entity& body) {
            IBuffContainer* buffs = body.GetIBuffContainer();
            return buffs && buffs->GetBoolModifier(BuffEntityBoolModifierType::IsPhaseGateEndPoint);
        };
        // A gate at one end is not enough; both must be end points.
        phaseGate = isGateEnd(*front->hyperspaceSource) && isGateEnd(*front->hyperspaceTarget);
        betweenStars = GetEntityStar(front->hyperspaceSource) != GetEntityStar(front->hyperspaceTarget);
        // The owner of the body at the target decides, not the target's own. A body without an
        // owner is not friendly.
        Entity* targetBody = OrbitBodyOf(*front->hyperspaceTarget);
        const IPlayerOwned* bodyOwned = targetBody ? targetBody->GetIPlayerOwned() : nullptr;
        const int bodyOwner = bodyOwned ? bodyOwned->GetPlayerIndex() : -1;
        toFriendly =
            bodyOwner != -1 && owner.GetGalaxy()->GetPlayerSystem().IsAtPeaceWith(player->GetIndex(), bodyOwner);
    }

    // The research shares are added before they become a factor: 0.2 for the route and 0.3 for a
    // gate make 1.5, not 1.2 * 1.3 = 1.56.
    double modifier =
        ResearchModifierOf(owner, betweenStars ? ResearchFloatModifierType::HyperspaceBetweenSystemSpeedAdjustment
                                               : ResearchFloatModifierType::HyperspaceInSystemSpeedAdjustment);
    if (phaseGate)
        modifier += ResearchModifierOf(owner, ResearchFloatModifierType::HyperspaceSpeedPhaseGateAdjustment);
    const PlayerHyperspaceData& data = player->GetRace().data.hyperspaceData;
    // The rest multiplies: a base of 1000 with a modifier of 0.5 is 1500, and a multiplier of 2
    // between stars makes it 3000.
    double speed = double(ApplyPercent(1.0f, float(modifier))) * data.baseHyperspaceSpeed;
    if (betweenStars)
        speed *= data.hyperspaceSpeedBetweenStarsMultiplier;
    if (toFriendly)
        speed *= data.hyperspaceSpeedToFriendlyOrbitBodiesMultiplier;
    speed *= GetBuffModifierScalar(&owner, BuffEntityModifierType::HyperspaceSpeed);
    return ApplyPercent(float(speed), SpeedDataOf(owner).shipLinearMaxSpeedGameSpeedScalar);
}

float IShipPhysics::GetDestinationSpeed() const
{
    switch (destination.goal)
    {
    // No speed exceeds this goal, so a craft that flies through does not brake for its
    // destination.
    case DestinationGoal::PassThrough:
        return unlimitedSpeed;
    case DestinationGoal::ArriveAtSpeed:
        return destination.speed;
    default:
        return 0.0f;
    }
}

float IShipPhysics::GetStoppingDistance(float speed) const
{
    // Uses the acceleration, not the deceleration, since a ship under way slows with its thrust:
    // DriveTowardDestination limits its command by the acceleration in both directions.
    return DistanceToChangeSpeed(speed, GetMaxAccelerationLinear());
}

bool IShipPhysics::ShouldStartBraking(float speed, float targetSpeed, float distance) const
{
    // With a target speed that is not lower there is nothing to brake, and the distance is not
    // asked.
    return targetSpeed < speed && IsWithinBrakingDistance(speed, targetSpeed, distance, GetMaxDecelerationLinear());
}

float IShipPhysics::GetTimeToTurn(float angle) const
{
    // The time from rest with the turn sped up all the way and no slowing at its end: 2 radians at
    // 1 radian per second squared take 2 seconds.
    return Sqrt(float(2.0 * Abs(angle) / GetMaxAccelerationAngular()));
}

float IShipPhysics::GetTimeToReach(const GalaxyPosition& position) const
{
    const float distance =
        GalaxyPosition::GetVectorToAbsolute(owner.GetISpatial()->GetBasis().position, position).GetLength();
    if (GetArrivalDistance() >= distance)
        return 0.0f;
    const float speed = GetMaxSpeedLinear();
    // An estimate at top speed all the way, without speeding up or braking: 3000 units at 600 take
    // 5 seconds. A ship without a top speed gets unlimitedSpeed as its time instead of a division
    // by 0.
    return speed > 0.0f ? distance / speed : unlimitedSpeed;
}

// Steering.

Entity* IShipPhysics::GetSquadOwner() const
{
    // Strike craft ride with the carrier of their squad.
    return GetCarrierOfFighter(&owner);
}

void IShipPhysics::Update(float dt, GalaxyBasis& basis, SafeAreas& safeAreas)
{
    Entity* carrier = GetSquadOwner();
    IHyperspace* hyperspace = owner.GetIHyperspace();
    const HyperspaceState before = hyperspace ? hyperspace->GetState() : HyperspaceState::None;
    // Comes first, as it may start or end a jump; the state is read again below so that this same
    // pass follows the new one.
    if (hyperspace)
        hyperspace->Update(dt);

    const HyperspaceState own = hyperspace ? hyperspace->GetState() : HyperspaceState::None;
    // A change of state may alter what the kept answer rests on, so the limits of this pass ask
    // for it afresh.
    if (own != before)
        safeAreas.Forget();
    const IHyperspace* carrierHyperspace = carrier ? carrier->GetIHyperspace() : nullptr;
    const HyperspaceState carrierState = carrierHyperspace ? carrierHyperspace->GetState() : HyperspaceState::None;
    // The jump moves the basis directly and returns before the integration, so momentum and forces
    // not yet spent stay in the body.
    if (own == HyperspaceState::Hyperspace)
    {
        UpdateHyperspaceTravel(dt, basis);
        return;
    }
    // A wormhole has no travel: the ship is put at its destination in one pass and keeps its
    // orientation.
    if (own == HyperspaceState::Wormhole)
    {
        basis.position = destination.position;
        return;
    }
    // A craft whose carrier jumps is put at the carrier's very position and does not steer. Its
    // own hyperspace state is tested first and wins. A state other than None implies that there is
    // a carrier.
    if (carrierState == HyperspaceState::Hyperspace || carrierState == HyperspaceState::Wormhole)
    {
        basis.position = carrier->GetISpatial()->GetBasis().position;
        return;
    }

    IRigidBody* body = owner.GetIRigidBody();
    // Nothing in the pass changes the owner's player or research, so every step of it pushes the same mass.
    const float mass = body ? body->GetMass() : 0.0f;
    // Saves the whole steering pass. It has to stand after the hyperspace cases, which move the
    // ship without asking whether its body is at rest.
    if (body && IsHoldingStill(*body, basis, mass))
        return;
    if (!IsEntityDead(owner))
    {
        // An owner without buffs has both engines working.
        IBuffContainer* buffs = owner.GetIBuffContainer();
        const bool linearEnabled = !buffs || !buffs->AreLinearEnginesDisabled();
        const bool angularEnabled = !buffs || !buffs->AreAngularEnginesDisabled();
        if (linearEnabled || angularEnabled)
        {
            if (owner.Answers(EntityInterface::IFighter))
                UpdateFighterSteering(dt, basis, mass, linearEnabled, angularEnabled, safeAreas);
            else
                UpdateShipSteering(dt, basis, mass, linearEnabled, angularEnabled, safeAreas);
        }
        // A disabled engine no longer pushes toward the goal, but the ship does not coast on: it
        // is braked within the usual limits.
        if (!linearEnabled)
            BrakeLinear(dt, mass);
        if (!angularEnabled)
            BrakeAngular(dt, mass);
    }
    else if (owner.Answers(EntityInterface::ICapitalShip))
        UpdateDeathDrift();

    // Everything above only gathers forces, measured on the velocity of the last integration.
    // Spending them once, at the end, keeps the order in which they were added from changing what
    // the steering measured.
    if (body)
        body->Integrate(dt, mass);
}

bool IShipPhysics::IsHoldingStill(const IRigidBody& body, const GalaxyBasis& basis, float mass) const
{
    // Once its moves are done and it does not bank, a ship's pass only brakes and integrates it, which leave a body at
    // rest as it is, whether its engines work or not; but the wreck of a capital ship sinks.
    return doneLinear && doneAngular && Abs(roll) < rollDeadZone && body.IsAtRest(basis, mass) &&
           !(owner.Answers(EntityInterface::ICapitalShip) && IsEntityDead(owner));
}

void IShipPhysics::UpdateShipSteering(float dt, GalaxyBasis& basis, float mass, bool linearEnabled, bool angularEnabled,
                                      SafeAreas& safeAreas)
{
    IRigidBody* body = owner.GetIRigidBody();
    if (!body)
        return;
    // A banked ship still needs the steering below to roll level, even with both moves done.
    const bool atRest = doneLinear && doneAngular && Abs(roll) < rollDeadZone;
    if (!atRest)
    {
        // Must come first: it also sets the stopping distance, the turn radius and the cosine to
        // the desired direction, which the steps below read from the members.
        const SteeringMeasure measure = MeasureSteering(dt, basis, *body, mass, safeAreas);
        const bool pivots = SteerLinear(measure, dt, basis, *body, linearEnabled);
        // Set before the roll, which banks this target along with the ship.
        targetOrientation = Matrix33::FromForwardAndUp(measure.desiredDirection, measure.upReference);
        // A pivoting ship stays level, as it does not fly a turn to bank into.
        if (!pivots)
            RollIntoTurn(measure, dt, basis, angularEnabled);
        // The turn aims at half the tolerance, so that it ends well inside the angle at which
        // SettleFacing calls it done. Once it is that close nothing is pushed, and the spin left
        // over is braked.
        if (!doneAngular && !RotateToward(targetOrientation, float(double(destination.angleTolerance) / 2.0), dt, basis,
                                          angularEnabled, true, measure.upReference))
            BrakeAngular(dt, mass);
    }

    // A ship that flies through is not braked here even when done, so it carries its speed into
    // the next order.
    if (destination.goal == DestinationGoal::PassThrough)
        return;
    if (doneLinear)
        BrakeLinear(dt, mass);
    if (doneAngular)
        BrakeAngular(dt, mass);
}

IShipPhysics::SteeringMeasure IShipPhysics::MeasureSteering(float dt, const GalaxyBasis& basis, const IRigidBody& body,
                                                            float mass, SafeAreas& safeAreas)
{
    SteeringMeasure measure;
    measure.mass = mass;
    measure.right = basis.rotation.right;
    measure.forward = basis.rotation.forward;
    // Ships near a body fly level to it; elsewhere a ship's own up serves.
    const Vector3* bodyUp = OrbitBodyUp(owner);
    measure.upReference = bodyUp ? *bodyUp : basis.rotation.up;

    timeInCycle = float(double(timeInCycle) + dt);
    // Wrapped by the period of the previous pass, as the new one is found further down.
    if (timeInCycle > rotationPeriod)
        timeInCycle = float(double(timeInCycle) - rotationPeriod);

    const Vector3 toTarget = GalaxyPosition::GetVectorToAbsolute(basis.position, destination.position);
    measure.distance = toTarget.GetLength();
    // A target this near gets a zero direction, since dividing by a tiny distance would give a
    // heading that swings from pass to pass.
    measure.directionToTarget = measure.distance > minDirectionDistance ? toTarget / measure.distance : Vector3();

    measure.velocity = body.GetLinearVelocity();
    measure.speed = measure.velocity.GetLength();
    forwardVelocity = measure.forward * Vector3::DotProduct(measure.velocity, measure.forward);
    lateralVelocity = measure.right * Vector3::DotProduct(measure.velocity, measure.right);

    const bool isWithinSafeArea = safeAreas.IsWithinSafeArea(*this);
    measure.maxSpeed = GetMaxSpeedLinear(isWithinSafeArea);
    measure.acceleration = GetMaxAccelerationLinear(isWithinSafeArea);
    // The same sum as GetStoppingDistance, with the acceleration that is already known.
    stoppingDistance = DistanceToChangeSpeed(measure.speed, measure.acceleration);

    measure.arrival = GetArrivalDistance();
    measure.radius = owner.GetISpatial()->GetRadius();
    // An angle of 0 once the move is done makes the wanted roll 0 too, which levels the ship out.
    measure.angle = doneLinear ? 0.0f : AngleBetween(measure.forward, measure.directionToTarget);

    measure.angularSpeed = body.GetAngularVelocity().GetLength();
    rotationPeriod =
        measure.angularSpeed > minAngularSpeedForPeriod ? float(double(twoPi) / measure.angularSpeed) : 0.0f;

    const float speed = measure.speed;
    const float turnStep = float(double(measure.angularSpeed) * dt);
    // The sideways change of velocity per second at the present spin: a speed of 100 turning 0.5
    // radians a second gives about 50 for a dt of 0.1.
    const float sideways = float(double(speed) * Sin(turnStep) / dt);
    const float speedSquared = float(double(speed) * speed);
    // Speed squared over that is the radius flown: 10000 / 50 = 200, widened by 2.5 to 500. A ship
    // that hardly moves or hardly turns, or that spins fast for its speed, gets 1 instead of a
    // quotient that means nothing.
    turnRadius = sideways < speedSquared && speed > turnRadiusLimit && sideways > turnRadiusLimit
                     ? float(turnRadiusFactor * double(speedSquared) / sideways)
                     : 1.0f;
    measure.accelerationStep = float(double(measure.acceleration) * dt);

    // With the move done, or too near to have a direction, the ship turns to the facing it was
    // given.
    measure.desiredDirection =
        doneLinear || measure.distance < minDirectionDistance ? destination.forward : measure.directionToTarget;
    dotToDesiredDirection = Vector3::DotProduct(measure.forward, measure.desiredDirection);
    return measure;
}

bool IShipPhysics::SteerLinear(const SteeringMeasure& measure, float dt, const GalaxyBasis& basis, IRigidBody& body,
                               bool linearEnabled)
{
    // No force is added on arrival; with the flag raised the caller brakes in the same pass,
    // unless the ship is to fly through.
    if (!doneLinear && measure.distance < measure.arrival)
    {
        doneLinear = true;
        SettleFacing(measure.forward, arrivalFacingCosine);
        return false;
    }
    if (doneLinear)
    {
        SettleFacing(measure.forward, Cos(destination.angleTolerance));
        return false;
    }
    UpdateBraking(measure.speed, measure.distance, dt);
    return DriveTowardDestination(measure, dt, basis, body, linearEnabled);
}

void IShipPhysics::SettleFacing(const Vector3& forward, float facingCosine)
{
    // For any goal but Face the present heading becomes the wanted one. Its dot product with
    // itself is 1, which passes the 0.9995 of an arrival, so the ship does not turn back to an
    // earlier facing.
    if (destination.goal != DestinationGoal::Face)
        destination.forward = forward;
    if (Vector3::DotProduct(forward, destination.forward) > facingCosine)
        doneAngular = true;
}

void IShipPhysics::UpdateBraking(float speed, float distance, float dt)
{
    switch (destination.goal)
    {
    case DestinationGoal::Stop:
    case DestinationGoal::ArriveAtSpeed:
        // True from the point where stopping takes all the distance that is left; with 300 units
        // to stop, that is at 300 units or nearer.
        braking = stoppingDistance >= distance;
        break;
    case DestinationGoal::PassThrough:
        braking = false;
        // The next step would carry the ship past the point, so it counts as reached: at 300 units
        // a second and a dt of 0.1, with less than 30 units left.
        if (double(speed) * dt > distance)
            doneLinear = true;
        break;
    case DestinationGoal::Face:
        braking = true;
        break;
    // The other goals leave the flag as the last pass set it.
    default:
        break;
    }
}

bool IShipPhysics::DriveTowardDestination(const SteeringMeasure& measure, float dt, const GalaxyBasis& basis,
                                          IRigidBody& body, bool linearEnabled)
{
    const float maxSpeed = measure.maxSpeed;
    const float speed = measure.speed;
    const float distance = measure.distance;
    const float angle = measure.angle;
    const Vector3& forward = measure.forward;
    const Vector3& velocity = measure.velocity;
    const Vector3& directionToTarget = measure.directionToTarget;

    float speedLimit = maxSpeed;
    if (restrictMaxSpeedLinear)
        speedLimit = maxSpeed < maxSpeedLinearRestriction ? maxSpeed : maxSpeedLinearRestriction;

    const Vector3 velocityDirection = velocity.GetNormalized();
    // A ship that barely moves has no direction and counts as aligned. One that slides backward
    // gets 0, not a negative share.
    const float alignment = Max(speed > 0.01f ? Vector3::DotClamped(velocityDirection, forward) : 1.0f, 0.0f);
    // A speed of 100 at 60 degrees from the nose counts as 50 forward.
    const float forwardSpeed = float(double(alignment) * speed);

    // A quarter turn about the axis, whose cosine and sine are the same in every pass.
    static const float quarterTurnCosine = Cos(halfPi);
    static const float quarterTurnSine = Sin(halfPi);
    const Vector3 axis = Vector3::CrossProduct(velocity, directionToTarget).GetNormalized();
    // The quarter turn swings the nose, at the length of the turn radius, to the centre of the
    // circle that the ship would fly.
    turnCircleOffset = (forward * turnRadius) * Matrix33::FromAxisAngle(axis, quarterTurnCosine, quarterTurnSine);
    const float centreDistance =
        GalaxyPosition::GetVectorToAbsolute(basis.position.Add(turnCircleOffset), destination.position).GetLength();
    // The circle that leaves along the nose and passes through the target: 400 units away at 30
    // degrees needs 400 / 2 / 0.5 = 400. Past 90 degrees the angle is capped, as its sine would
    // shrink again.
    requiredTurnRadius = float(double(distance) / 2.0 / Sin(Min(angle, halfPi)));
    // A target inside the turning circle cannot be hit by turning. It still counts as reachable if
    // flying straight on passes within the arrival distance: 400 units away at 30 degrees passes
    // at 200.
    canReachTarget = turnRadius < centreDistance || measure.arrival > double(distance) * Sin(angle);

    // When the target is out of reach the ship slows even without a need to brake, since its turn
    // radius shrinks with its speed.
    desiredSpeed = !braking && canReachTarget ? float(double(forwardSpeed) + measure.accelerationStep)
                                              : float(double(forwardSpeed) - measure.accelerationStep);
    // The lower bound of 0 keeps a ship from being asked to fly backward.
    desiredSpeed = Clamp(desiredSpeed, 0.0f, speedLimit);

    // Close by and facing well away, a slow ship pivots where it is instead of circling back.
    bool pivots = false;
    Vector3 desiredVelocity = forward * desiredSpeed;
    if (angle > pivotAngle && distance < double(pivotDistanceInRadii) * measure.radius &&
        (speed < pivotSpeedLimit || measure.angularSpeed < pivotSpeedLimit))
    {
        // While this holds the ship is not turned. It slides toward the target at a tenth of its
        // top speed, and the raised flag has its spin braked instead.
        pivots = true;
        doneAngular = true;
        desiredVelocity = directionToTarget * float(double(maxSpeed) * pivotSpeedFactor);
    }

    // Asks for the whole change of velocity in one step, within the limit: a change of 10 in a dt
    // of 0.1 wants 100, of which an acceleration of 60 allows 60. The mass makes it a force.
    linearCommand = ClampedLength((desiredVelocity - velocity) / dt, measure.acceleration) * measure.mass;
    if (linearEnabled)
        body.AddForce(linearCommand);
    return pivots;
}

void IShipPhysics::RollIntoTurn(const SteeringMeasure& measure, float dt, GalaxyBasis& basis, bool angularEnabled)
{
    float targetRoll = 0.0f;
    // A target to the right gives a negative roll, one to the left a positive. Adding +0 turns a
    // dot product of -0 into +0, so that Sign is given one kind of zero.
    if (measure.distance > minDirectionDistance)
        targetRoll =
            -Sign(Vector3::DotProduct(measure.right, measure.directionToTarget) + 0.0f) * RollForAngle(measure.angle);
    const float gap = float(double(targetRoll) - roll);
    // Closes the gap by at most one step and does not overshoot: from 0 toward -0.3 with a step of
    // 0.05 the roll becomes -0.05.
    const float step = Sign(gap) * Min(Abs(gap), MaxRollStepOf(owner, dt));
    if (step == 0.0f)
        return;
    roll = float(double(roll) + step);
    const float rollCosine = Cos(roll);
    const float rollSine = Sin(roll);
    if (angularEnabled)
    {
        // Built anew from the heading and the reference up, then turned by the whole roll. Turning
        // the banked axes by it would add the roll again in each pass.
        basis.rotation = Matrix33::FromForwardAndUp(measure.forward, measure.upReference) *
                         Matrix33::FromAxisAngle(measure.forward, rollCosine, rollSine);
        basis.rotation.Orthonormalize();
    }
    // The target is banked alike, or RotateToward would push the ship level again.
    targetOrientation = targetOrientation * Matrix33::FromAxisAngle(targetOrientation.forward, rollCosine, rollSine);
}

// Returns false, with no torque added, once the angle is within the tolerance; the caller then
// brakes or marks the turn done. The owner must have a rigid body, which both steering passes
// check first.
bool IShipPhysics::RotateToward(const Matrix33& target, float tolerance, float dt, const GalaxyBasis& basis,
                                bool pushTorque, bool antiParallelRule, const Vector3& upReference)
{
    IRigidBody* body = owner.GetIRigidBody();
    // The rotation still missing, taken below as an axis whose length is the angle.
    const Matrix33 relative = basis.rotation.GetTranspose() * target;
    Vector3 rotation = relative.GetAxisAngle();
    // Near half a turn the axis is barely defined and may flip between passes. Half a turn about
    // the reference up keeps the ship turning level and one way.
    if (antiParallelRule && Abs(float(double(dotToDesiredDirection) + 1.0)) < antiParallelLimit)
        rotation = upReference * pi;
    rotationVector = rotation;
    rotationAngle = rotation.GetLength();
    if (rotationAngle <= tolerance)
        return false;
    const Vector3 rotationAxis = rotation / rotationAngle;

    const Vector3 angularVelocity = body->GetAngularVelocity();
    const float angularSpeed = angularVelocity.GetLength();
    // A spin no greater than the tolerance has no direction of its own, and its alignment below is
    // taken as 1.
    const Vector3 spinDirection = angularSpeed > tolerance ? angularVelocity / angularSpeed : Vector3();
    const float deceleration = definition.maxDecelerationAngular;
    // From here on the turn is no longer driven, just slowed, so that it does not swing past its
    // target.
    const bool brakingTurn = rotationAngle <= DistanceToChangeSpeed(angularSpeed, deceleration);
    // The share of the spin that already turns the right way; a spin against the wanted axis
    // counts as 0.
    const float alignment =
        Max(angularSpeed > tolerance ? Vector3::DotClamped(spinDirection, rotationAxis) : 1.0f, 0.0f);

    // The angular acceleration that would close the angle in one step, less what the spin already
    // does: 1 radian, a dt of 0.1 and an aligned spin of 2 give (10 - 2) / 0.1 = 80, cut to the
    // limit.
    const Vector3 command =
        brakingTurn
            ? Vector3()
            : ClampedLength(rotationAxis * float((double(rotationAngle) / dt - double(alignment) * angularSpeed) / dt),
                            GetMaxAccelerationAngular());
    // A turn under way is damped just for the part of its spin that goes astray: a spin along the
    // axis has an alignment of 1 and a damping of 0.
    const float dampingFactor = brakingTurn ? 1.0f : float(1.0 - alignment);
    const Vector3 dampingDirection = brakingTurn ? spinDirection : (spinDirection - rotationAxis).GetNormalized();
    const Vector3 damping =
        ClampedLength(dampingDirection * float(-double(dampingFactor) * angularSpeed / dt), deceleration);
    // The body's inertia is built from its mass alone, so an angular acceleration times the mass
    // serves as the torque.
    if (pushTorque)
        body->AddTorque((damping + command) * body->GetMass());
    return true;
}

void IShipPhysics::RotateTowardOrientation(const Matrix33& target, float dt, const GalaxyBasis& basis)
{
    // The rule for opposite headings is off, because it reads a cosine that MeasureSteering sets
    // and a craft's pass does not.
    if (!RotateToward(target, fighterRotationTolerance, dt, basis, true, false, basis.rotation.up))
        doneAngular = true;
}

void IShipPhysics::AlignWithSquadOwner(const Vector3& direction, float dt, const GalaxyBasis& basis)
{
    // A craft without a carrier is not turned here at all, and its flag stays lowered.
    Entity* carrier = GetSquadOwner();
    if (carrier)
        RotateTowardOrientation(alignment.For(direction, carrier->GetISpatial()->GetBasis().rotation.up), dt, basis);
}

void IShipPhysics::UpdateFighterSteering(float dt, GalaxyBasis& basis, float mass, bool linearEnabled,
                                         bool angularEnabled, SafeAreas& safeAreas)
{
    IRigidBody* body = owner.GetIRigidBody();
    if (!body)
        return;
    if (doneLinear)
    {
        HoldFighterAtDestination(dt, basis, mass, angularEnabled);
        return;
    }

    const FighterMeasure measure = MeasureFighter(basis, *body, mass, safeAreas);
    // To fly through, a craft needs to come no nearer than one second of flight: at a speed of 300
    // that is 300 units.
    const float arrival = destination.goal == DestinationGoal::PassThrough ? measure.speed : GetArrivalDistance();
    if (measure.distance < arrival)
    {
        // Both flags rise together, so the craft keeps the heading it arrived with. Braking begins
        // with the next pass.
        doneLinear = true;
        doneAngular = true;
        return;
    }
    // Slow craft are split off first, so that the two cases below may divide by the speed.
    if (measure.speed <= launchSpeed)
        LaunchFighter(measure, dt, basis, *body, linearEnabled);
    else if (AngleBetween(measure.directionToTarget, measure.velocity / measure.speed) < straightFlightAngle)
        FlyFighterStraight(measure, dt, basis, *body, linearEnabled, angularEnabled);
    else
        CurveFighterTowardTarget(measure, dt, basis, *body, linearEnabled, angularEnabled);
}

void IShipPhysics::HoldFighterAtDestination(float dt, const GalaxyBasis& basis, float mass, bool angularEnabled)
{
    // Comes before the brake, as it may raise the flag; the leftover spin is then braked in this
    // same pass.
    if (!doneAngular && angularEnabled)
        AlignWithSquadOwner(destination.forward, dt, basis);
    if (doneAngular)
        BrakeAngular(dt, mass);
    // A craft that flies through, or that arrives at a speed above 0, keeps moving.
    const bool brakes = destination.goal == DestinationGoal::ArriveAtSpeed
                            ? destination.speed <= 0.0f
                            : destination.goal != DestinationGoal::PassThrough;
    if (brakes)
        BrakeLinear(dt, mass);
}

IShipPhysics::FighterMeasure IShipPhysics::MeasureFighter(const GalaxyBasis& basis, const IRigidBody& body, float mass,
                                                          SafeAreas& safeAreas) const
{
    FighterMeasure measure;
    measure.isWithinSafeArea = safeAreas.IsWithinSafeArea(*this);
    measure.mass = mass;
    measure.acceleration = GetMaxAccelerationLinear(measure.isWithinSafeArea);
    measure.toTarget = GalaxyPosition::GetVectorToAbsolute(basis.position, destination.position);
    measure.distance = measure.toTarget.GetLength();
    measure.velocity = body.GetLinearVelocity();
    measure.speed = measure.velocity.GetLength();
    // There is no least distance here, so the caller compares the distance with the arrival before
    // this direction is used.
    measure.directionToTarget = measure.toTarget / measure.distance;
    return measure;
}

void IShipPhysics::LaunchFighter(const FighterMeasure& measure, float dt, const GalaxyBasis& basis, IRigidBody& body,
                                 bool linearEnabled)
{
    const float dtSquared = float(double(dt) * dt);
    // The push goes along the nose, wherever the target lies, so that the craft first gains speed.
    // It is no more than would cover the distance in one step: 2 units in a dt of 0.1 allow 200.
    if (linearEnabled)
        body.AddForce(
            basis.rotation.forward *
            float(double(measure.mass) * Min(measure.acceleration, float(double(measure.distance) / dtSquared))));
}

void IShipPhysics::FlyFighterStraight(const FighterMeasure& measure, float dt, const GalaxyBasis& basis,
                                      IRigidBody& body, bool linearEnabled, bool angularEnabled)
{
    const float speed = measure.speed;
    const float mass = measure.mass;
    const Vector3 velocityDirection = measure.velocity / speed;
    const float targetSpeed = GetDestinationSpeed();
    const float maxSpeed = GetMaxSpeedLinear(measure.isWithinSafeArea);
    const auto deceleration = [&] { return GetMaxDecelerationLinear(measure.isWithinSafeArea); };
    // Negative means that there is nothing to slow for, which a difference of 0 would not tell
    // apart.
    float slowBy = -1.0f;
    // Braking for the destination comes before the top speed, as it may ask for the larger change.
    if (targetSpeed < speed && IsWithinBrakingDistance(speed, targetSpeed, measure.distance, deceleration()))
        slowBy = float(double(speed) - targetSpeed);
    else if (speed > maxSpeed)
        slowBy = float(double(speed) - maxSpeed);

    // Takes off no more than the excess: 5 units a second over a dt of 0.1 need 50, or the limit
    // if that is lower.
    if (slowBy >= 0.0f)
    {
        if (linearEnabled)
            body.AddForce(velocityDirection * float(-double(mass) * Min(deceleration(), float(double(slowBy) / dt))));
    }
    else
    {
        // The push closes the gap to the top speed without passing it.
        Vector3 push =
            measure.directionToTarget * Min(measure.acceleration, float(Abs(float(double(speed) - maxSpeed)) / dt));
        // Points from the present heading to the wanted one. The push along it equals the
        // velocity's share on that line, so a drift of 20 units a second is met with an
        // acceleration of 20 and fades over several passes.
        const Vector3 correction = (measure.directionToTarget - velocityDirection).GetNormalized();
        if (correction.GetLength() > 0.0f)
            push += correction * measure.velocity.ProjectOnto(correction).GetLength();
        if (linearEnabled)
            body.AddForce(push * mass);
    }
    if (doneAngular)
        BrakeAngular(dt, mass);
    else if (angularEnabled)
        AlignWithSquadOwner(measure.directionToTarget, dt, basis);
}

void IShipPhysics::CurveFighterTowardTarget(const FighterMeasure& measure, float dt, GalaxyBasis& basis,
                                            IRigidBody& body, bool linearEnabled, bool angularEnabled)
{
    const float speed = measure.speed;
    const float mass = measure.mass;
    const float acceleration = measure.acceleration;
    const Vector3& velocity = measure.velocity;
    // The part of the way to the target that lies square to the velocity. It vanishes when the
    // target is exactly ahead or astern.
    const Vector3 inward =
        Vector3::CrossProduct(Vector3::CrossProduct(velocity, measure.toTarget).GetNormalized(), velocity)
            .GetNormalized();
    float curveRadius = 0.0f;
    // The circle that touches the velocity and passes through the target: 200 units away with a
    // dot product of 0.5 needs 200 * 0.5 / 0.5 = 200.
    if (inward.GetLength() > 0.0f)
        curveRadius = float(double(measure.distance) * 0.5 / Vector3::DotProduct(inward, measure.directionToTarget));
    if (curveRadius > maxCurveRadius)
        curveRadius = maxCurveRadius;
    // The speed at which the acceleration just holds the craft on that circle: a radius of 200 at
    // 50 allows 100. Without an inward direction the radius is 0, so the craft slows down.
    const float turnSpeed = Sqrt(float(double(curveRadius) * acceleration));
    if (linearEnabled)
    {
        // Speeding up pushes along the nose, slowing down against the velocity; either takes just
        // the step's share if that is below the limit.
        if (turnSpeed > speed)
            body.AddForce(basis.rotation.forward *
                          float(double(mass) * Min(acceleration, float((double(turnSpeed) - speed) / dt))));
        else
            body.AddForce(velocity / speed *
                          float(-double(mass) * Min(GetMaxDecelerationLinear(measure.isWithinSafeArea),
                                                    float((double(speed) - turnSpeed) / dt))));
    }
    // The centre of the circle that the present speed allows, not the wanted one: a speed of 100
    // at an acceleration of 50 puts it 200 units inward.
    turnCircleCentre = basis.position.Add(inward * float(double(speed) * speed / acceleration));
    const float dtSquared = float(double(dt) * dt);
    // This force bends the path, while those above just change the speed along it.
    if (linearEnabled)
        body.AddForce(inward * float(double(mass) * Min(acceleration, float(double(measure.distance) / dtSquared))));
    if (doneAngular)
        BrakeAngular(dt, mass);
    else if (angularEnabled)
        basis.SetRotation(Matrix33::FromForwardAndUp(velocity, basis.rotation.up));
}

void IShipPhysics::BrakeLinear(float dt, float mass)
{
    IRigidBody* body = owner.GetIRigidBody();
    if (!body)
        return;
    const Vector3 velocity = body->GetLinearVelocity();
    const float speed = velocity.GetLength();
    // Brakes at the limit, or by what is left if one step can take it all: a speed of 10 in a dt
    // of 0.1 needs 100, so a limit of 40 applies.
    if (speed >= linearBrakeLimit)
    {
        linearCommand = velocity * float(-double(Min(float(double(speed) / dt), GetMaxDecelerationLinear())) / speed);
        body->AddForce(linearCommand * mass);
        return;
    }
    // Over one step this force takes away the momentum of the whole remaining speed, so a slow
    // body stops without swinging about 0.
    body->AddForce(velocity * float(-double(mass) / dt));
}

void IShipPhysics::BrakeAngular(float dt, float mass)
{
    IRigidBody* body = owner.GetIRigidBody();
    if (!body)
        return;
    const Vector3 angularVelocity = body->GetAngularVelocity();
    const float angularSpeed = angularVelocity.GetLength();
    if (angularSpeed >= angularBrakeLimit)
    {
        rotationVector =
            angularVelocity *
            float(-double(Min(float(double(angularSpeed) / dt), definition.maxDecelerationAngular)) / angularSpeed);
        body->AddTorque(rotationVector * mass);
        return;
    }
    // Writes the momentum as exact zeros, which a torque might miss by rounding, and IsAtRest asks
    // for exact zeros. Torque already added in this step still acts on it.
    body->SetAngularVelocity({}, mass);
}

void IShipPhysics::UpdateHyperspaceTravel(float dt, GalaxyBasis& basis)
{
    const Vector3 toDestination = GalaxyPosition::GetVectorToAbsolute(basis.position, destination.position);
    const float distance = toDestination.GetLength();
    // At the destination there is no direction to face, so the orientation stays.
    if (distance <= 0.0f)
    {
        doneLinear = true;
        doneAngular = true;
        return;
    }
    const Vector3 direction = toDestination / distance;
    const Vector3 step = direction * float(double(GetHyperspaceSpeed()) * dt);
    // A step that reaches the destination ends on it exactly: with 500 units left and a step of
    // 1000 the ship does not fly past.
    if (distance > step.GetLength())
    {
        doneLinear = false;
        basis.position = basis.position.Add(step);
    }
    else
    {
        doneLinear = true;
        basis.position = destination.position;
    }
    // The ship points along its travel at once, with no turn to wait for.
    basis.rotation = Matrix33::FromForwardAndUp(direction, basis.rotation.up);
    basis.rotation.Orthonormalize();
    doneAngular = true;
}

void IShipPhysics::StartDeathTumble()
{
    IRigidBody* body = owner.GetIRigidBody();
    if (!body)
        return;
    // Drawn whatever the top speed, so that every peer's stream moves alike; a ship that cannot move keeps its
    // velocity rather than dividing by a top speed of 0.
    RandomStream& random = RandomStreams::Get().simulation;
    // The draws are used below by fixed places, not in the order of the components; changing
    // either order gives another tumble for the same stream.
    float draws[6];
    for (float& draw : draws)
        draw = random.GetFloat();
    const float maxSpeed = GetMaxSpeedLinear();
    if (maxSpeed <= 0.0f)
        return;

    const Vector3 velocity = body->GetLinearVelocity();
    const Vector3 angularVelocity = body->GetAngularVelocity();
    // A draw of 0.5 leaves 0.6 of the component. Each axis has its own draw, so the wreck also
    // veers off.
    const auto scatter = [](float component, float draw) { return float(double(component) * (0.5 + 0.2 * draw)); };
    const Vector3 newVelocity{scatter(velocity.x, draws[2]), scatter(velocity.y, draws[1]),
                              scatter(velocity.z, draws[0])};
    // Not less than a third of the top speed, so that a ship destroyed at rest still tumbles.
    const double m = Max(velocity.GetLength(), float(double(maxSpeed) / 3.0));
    const double k = m / (4.0 * maxSpeed);
    // A draw of 0 gives -k and a draw of 1 gives k. At top speed k is 0.25, and a draw of 0.75
    // then spins the wreck at 0.125 radians a second.
    const float spinZ = float(-k + double(draws[3]) * 2.0 * k);
    // The old spin nearly ends: a draw of 0.5 leaves a tenth of it.
    const auto slow = [](float component, float draw) { return float(double(component) * (0.05 + 0.1 * draw)); };
    body->SetLinearVelocity(newVelocity);
    body->SetAngularVelocity({slow(angularVelocity.x, draws[5]), slow(angularVelocity.y, draws[4]), spinZ});
}

void IShipPhysics::UpdateDeathDrift()
{
    IRigidBody* body = owner.GetIRigidBody();
    const Vector3* up = OrbitBodyUp(owner);
    if (!body || !up)
        return;
    // Drawn before the top speed is looked at, so that a wreck which cannot move uses up its
    // number too.
    const double draw = RandomStreams::Get().simulation.GetFloat();
    const float maxSpeed = GetMaxSpeedLinear();
    if (maxSpeed <= 0.0f)
        return;
    const Vector3 velocity = body->GetLinearVelocity();
    const double m = Max(velocity.GetLength(), float(double(maxSpeed) / 3.0));
    // The wreck gains speed down from its orbit body's up in each pass, whatever the length of the
    // step: at top speed a draw of 0.5 adds 2 units a second, and at rest a third of that.
    body->SetLinearVelocity(velocity - *up * float(4.0 * draw * m / maxSpeed));
}

} // namespace Velk
