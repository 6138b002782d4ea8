#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/KeptForwardAndUp.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityInterface.h"
#include "game/units/movement/ShipLimitsStamp.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class DebugFigureView;
class DebugTextRender;
class Entity;
class Fields;
class File;
class Galaxy;
struct GalaxyBasis;
struct IShipPhysicsDefinition;

/// What a ship's steering aims for. Saved as its number.
enum class DestinationGoal
{
    Invalid = -1,  ///< What a saved state without a goal reads; the steering treats it as None.
    None,          ///< No destination.
    Stop,          ///< Arrive at the position and stop there.
    PassThrough,   ///< Fly through the position without slowing.
    ArriveAtSpeed, ///< Arrive at the position at the given speed.
    Face,          ///< Stay, and turn to the forward direction within the angle tolerance.
    Count
};

/// What lets a ship move under its own power: its destination, the limits that research, buffs, the game's speed and a
/// safe gravity well set, and the steering that turns the destination into a force and a torque on its rigid body in
/// each pass of the galaxy's dynamics. Only the destination, the done flags, the speed restriction and the roll are
/// kept; every other field is worked out afresh in each pass.
class IShipPhysics
{
public:
    /// The largest float: the arrival speed of a pass through a point.
    static constexpr float unlimitedSpeed = 3.4028235e38f;

    /// A ship banks by at most two degrees a pass, at the dt of its galaxy's first pass; radians per second.
    static constexpr float rollStepPerSecond = 0.034906585f;

    /// Where the ship is to go and how.
    struct DestinationState : Record
    {
        /// "speed" is stored before "angleTolerance".
        void Describe(Fields& fields) override;

        DestinationGoal goal = DestinationGoal::None;
        GalaxyPosition position;
        Vector3 forward;
        float angleTolerance = 0.017453292f; ///< Radians.
        float speed = 0.0f;
    };

    IShipPhysics(Entity& owner, const IShipPhysicsDefinition& definition);
    virtual ~IShipPhysics() = default;

    /// Within this distance a destination counts as reached; each class answers from its radius.
    virtual float GetArrivalDistance() const = 0;

    Entity& GetEntity() const { return owner; }
    const IShipPhysicsDefinition& GetShipPhysicsDefinition() const { return definition; }

    // Destinations, as the movement sets them.

    /// Both done, no restriction, no goal.
    void ClearDestination();
    void MoveToPosition(const GalaxyPosition& position);
    void MoveThroughPosition(const GalaxyPosition& position);
    void MoveToMovingPosition(const GalaxyPosition& position, float speed);

    /// Turns in place. A direction of no length keeps the current heading, flattened into the gravity well.
    void FaceDirection(const Vector3& direction, float angleTolerance);

    /// The linear move is done and needs no steering; set directly by what places a ship.
    void SetDone(bool linear, bool angular);

    /// What a collision leaves of a destination that it gives up.
    void SetGoal(DestinationGoal goal) { destination.goal = goal; }

    /// Caps the top speed, as a formation does at its slowest member's.
    void RestrictMaxSpeedLinear(float limit);

    bool IsMovementDone() const { return doneLinear && doneAngular; }
    bool IsDoneLinear() const { return doneLinear; }
    bool IsDoneAngular() const { return doneAngular; }
    const DestinationState& GetDestination() const { return destination; }
    bool IsMaxSpeedLinearRestricted() const { return restrictMaxSpeedLinear; }
    float GetMaxSpeedLinearRestriction() const { return maxSpeedLinearRestriction; }

    // Limits.

    float GetMaxSpeedLinear() const { return GetMaxSpeedLinear(IsWithinSafeArea()); }
    float GetMaxAccelerationLinear() const { return GetMaxAccelerationLinear(IsWithinSafeArea()); }
    float GetMaxDecelerationLinear() const { return GetMaxDecelerationLinear(IsWithinSafeArea()); }
    float GetMaxAccelerationAngular() const;

    /// The limits for an answer of IsWithinSafeArea found once for several of them.
    float GetMaxSpeedLinear(bool isWithinSafeArea) const;
    float GetMaxAccelerationLinear(bool isWithinSafeArea) const;
    float GetMaxDecelerationLinear(bool isWithinSafeArea) const;

    /// The owner's orbit body is at peace with it and holds no known enemy strength.
    bool IsWithinSafeArea() const;

    /// The stamp of the galaxy's limits now.
    static ShipLimitsStamp GetLimitsStamp(const Galaxy& galaxy);
    /// The same for the entity's galaxy; none outside one.
    static std::optional<ShipLimitsStamp> GetLimitsStamp(const Entity& entity);

    /// Whether ships lie in their safe areas, for a walk over ships that mostly share an orbit body and an owner, in
    /// which no body's owner or peace, nor what a player knows of the enemy strength there, changes: the answer depends
    /// on the ship's body and owner alone, so it is worked out once for each pair that follows another.
    class SafeAreas
    {
    public:
        bool IsWithinSafeArea(const IShipPhysics& physics);

        /// For a walk in which something has changed what the answer was worked out from.
        void Forget() { body = nullptr; }

    private:
        Entity* body = nullptr;
        int playerIndex = -1;
        bool isSafe = false;
    };

    /// The speed in hyperspace of the jump under way; between stars when none is.
    float GetHyperspaceSpeed() const;

    /// The speed that the goal asks for on arrival.
    float GetDestinationSpeed() const;

    /// From the acceleration, not the deceleration: 1.5 speed² / a.
    float GetStoppingDistance(float speed) const;

    bool ShouldStartBraking(float speed, float targetSpeed, float distance) const;
    float GetTimeToTurn(float angle) const;
    float GetTimeToReach(const GalaxyPosition& position) const;

    /// Steering worked out in the last pass, for the order feature and the debug text.
    float GetTurnRadius() const { return turnRadius; }
    float GetLastStoppingDistance() const { return stoppingDistance; }
    float GetRoll() const { return roll; }
    float GetDesiredSpeed() const { return desiredSpeed; }
    const Matrix33& GetTargetOrientation() const { return targetOrientation; }
    bool IsBraking() const { return braking; }

    // Steering.

    /// One pass of the galaxy's dynamics: hyperspace travel, riding with a carrier, the drift of a dead ship, or the
    /// steering of a live one, which the rigid body then integrates.
    void Update(float dt, GalaxyBasis& basis)
    {
        SafeAreas safeAreas;
        Update(dt, basis, safeAreas);
    }

    /// The same within a walk over ships that shares the safe areas' answers; a jump that starts or ends in the pass
    /// moves the ship between bodies and may refresh what its players know of the body it reaches, and so forgets
    /// them.
    void Update(float dt, GalaxyBasis& basis, SafeAreas& safeAreas);

    /// `mass` is the rigid body's, found once for the pass.
    void UpdateShipSteering(float dt, GalaxyBasis& basis, float mass, bool linearEnabled, bool angularEnabled,
                            SafeAreas& safeAreas);
    void UpdateFighterSteering(float dt, GalaxyBasis& basis, float mass, bool linearEnabled, bool angularEnabled,
                               SafeAreas& safeAreas);
    void RotateTowardOrientation(const Matrix33& target, float dt, const GalaxyBasis& basis);
    void AlignWithSquadOwner(const Vector3& direction, float dt, const GalaxyBasis& basis);
    void BrakeLinear(float dt, float mass);
    void BrakeAngular(float dt, float mass);
    void UpdateHyperspaceTravel(float dt, GalaxyBasis& basis);

    /// At the death of a capital ship or frigate: six draws of the simulation's stream scatter its motion.
    void StartDeathTumble();

    /// Each pass of a dead capital ship: it sinks below the plane of its gravity well.
    void UpdateDeathDrift();

    // State.

    /// "DestinationState", "DoneLinear", "DoneAngular", "RestrictMaxSpeedLinear", "MaxSpeedLinearRestriction", and
    /// "Roll", which is not summed.
    void DescribeState(Fields& fields);
    void WriteSyncText(File& file);

    /// Four lines of the developer's overlay: the linear move, the turn, the limits and the turning cycle.
    void GetShipPhysicsDebugText(DebugTextRender& text) const;

    /// The overlay's destination figure, while the view drew the ship in this frame: a line to the destination's
    /// position, or for Face along the facing to max(radius, 50), with a circle of the arrival distance around a
    /// destination that is not Face. Nothing without a goal.
    void DrawDebug(const DebugFigureView& view) const;

    /// The overlay's steering figure, while the view drew the ship in this frame: lines from the ship along its
    /// velocity and along 10 times the linear command over the mass.
    void DrawDebugOther(const DebugFigureView& view) const;

private:
    /// What one steering pass of a ship measures before it acts: its axes, where the destination lies, how it moves
    /// and the limits of its drive.
    struct SteeringMeasure
    {
        Vector3 right;
        Vector3 forward;
        Vector3 upReference; ///< The orbit body's up, else the ship's own.
        float distance = 0.0f;
        Vector3 directionToTarget; ///< Zero when the destination is too near to have a direction.
        Vector3 velocity;
        float speed = 0.0f;
        float mass = 0.0f;
        float maxSpeed = 0.0f;
        float acceleration = 0.0f;
        float accelerationStep = 0.0f; ///< Speed gained or lost in the pass.
        float arrival = 0.0f;
        float radius = 0.0f;
        float angle = 0.0f; ///< Between the nose and the destination; zero once the move is done.
        float angularSpeed = 0.0f;
        Vector3 desiredDirection; ///< The destination's facing once the move is done or too near, else toward it.
    };

    // The steps of a ship's steering pass, in order.

    /// Also keeps the pass's turning cycle, velocity parts, stopping distance and turn radius.
    SteeringMeasure MeasureSteering(float dt, const GalaxyBasis& basis, const IRigidBody& body, float mass,
                                    SafeAreas& safeAreas);

    /// Arrives, holds the facing once arrived, or drives toward the destination. Returns whether the ship pivots.
    bool SteerLinear(const SteeringMeasure& measure, float dt, const GalaxyBasis& basis, IRigidBody& body,
                     bool linearEnabled);

    /// Takes the ship's facing as the destination's unless that is to face a way; the turn is done once the nose is
    /// within the cosine of it.
    void SettleFacing(const Vector3& forward, float facingCosine);

    /// Whether the goal has the ship brake now; a pass-through ends once the next pass would overshoot.
    void UpdateBraking(float speed, float distance, float dt);

    /// Speeds up or slows down along the nose, or pivots in place; pushes the force when `linearEnabled`. Returns
    /// whether the ship pivots.
    bool DriveTowardDestination(const SteeringMeasure& measure, float dt, const GalaxyBasis& basis, IRigidBody& body,
                                bool linearEnabled);

    /// Banks toward the side of the destination, by at most the pass's roll step.
    void RollIntoTurn(const SteeringMeasure& measure, float dt, GalaxyBasis& basis, bool angularEnabled);

    /// What one steering pass of a fighter measures before it acts.
    struct FighterMeasure
    {
        bool isWithinSafeArea = false; ///< Nothing in the pass moves the craft to another body or owner.
        float mass = 0.0f;
        float acceleration = 0.0f;
        Vector3 toTarget;
        float distance = 0.0f;
        Vector3 velocity;
        float speed = 0.0f;
        Vector3 directionToTarget;
    };

    // The steps of a fighter's steering pass: once arrived it holds; on its way it launches from rest, flies straight
    // while its flight points near the destination, and otherwise curves toward it.

    /// Turns with the carrier to the destination's facing and brakes unless the goal flies on.
    void HoldFighterAtDestination(float dt, const GalaxyBasis& basis, float mass, bool angularEnabled);
    FighterMeasure MeasureFighter(const GalaxyBasis& basis, const IRigidBody& body, float mass,
                                  SafeAreas& safeAreas) const;

    /// Below the launch speed: a push along the nose, no more than reaches the destination in one pass.
    void LaunchFighter(const FighterMeasure& measure, float dt, const GalaxyBasis& basis, IRigidBody& body,
                       bool linearEnabled);

    /// Brakes to the destination's speed or the top speed, or else pushes toward the destination and against the
    /// drift; the nose turns with the carrier toward the destination.
    void FlyFighterStraight(const FighterMeasure& measure, float dt, const GalaxyBasis& basis, IRigidBody& body,
                            bool linearEnabled, bool angularEnabled);

    /// Speeds to the speed of a curve through the destination and pulls inward along it; the nose follows the flight.
    void CurveFighterTowardTarget(const FighterMeasure& measure, float dt, GalaxyBasis& basis, IRigidBody& body,
                                  bool linearEnabled, bool angularEnabled);

    /// The shared law of turning toward an orientation. Returns false once within the tolerance, having done nothing.
    bool RotateToward(const Matrix33& target, float tolerance, float dt, const GalaxyBasis& basis, bool pushTorque,
                      bool antiParallelRule, const Vector3& upReference);

    Entity* GetSquadOwner() const;

    /// Whether the pass would leave the ship and its body as they are, to the bit, so that it may be passed over.
    bool IsHoldingStill(const IRigidBody& body, const GalaxyBasis& basis, float mass) const;

    Entity& owner;
    const IShipPhysicsDefinition& definition;
    DestinationState destination;
    Vector3 linearCommand;
    Vector3 rotationVector;
    float rotationAngle = 0.0f;
    GalaxyPosition turnCircleCentre;
    Vector3 turnCircleOffset;
    float turnRadius = 0.0f; ///< 2.5 times the turning radius.
    float requiredTurnRadius = 0.0f;
    float desiredSpeed = 0.0f;
    bool canReachTarget = false;
    Matrix33 targetOrientation{Vector3(), Vector3(), Vector3()};
    Vector3 forwardVelocity;
    Vector3 lateralVelocity;
    float rotationPeriod = 0.0f;
    float timeInCycle = 0.0f;
    float stoppingDistance = 0.0f;
    bool braking = true;
    float dotToDesiredDirection = 0.0f;
    float roll = 0.0f; ///< Radians of bank about the forward axis.
    bool doneLinear = true;
    bool doneAngular = true;
    bool restrictMaxSpeedLinear = false;
    float maxSpeedLinearRestriction = 0.0f;

    /// The orientation that a craft aligns with, along its heading and its carrier's up, which mostly hold from one
    /// pass to the next. Not saved, as it follows from what is.
    KeptForwardAndUp alignment;
};

/// True without ship physics, or when its definition gives it forward or sideways thrust.
bool CanEntityMove(Entity& entity);

/// A percentage modifier as a factor: 1 + s for a gain, 1 / (1 - s) for a loss.
float ApplyPercent(float value, float scalar);

} // namespace Velk
