#pragma once

#include "engine/foundation/containers/List.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class DebugTextRender;
class Entity;
class Fields;
class File;
class GalaxyViewCamera;

/// The answer to whether an entity may be sent to a target. Only Allowed lets the move be made.
enum class MoveRequestStatus
{
    Allowed = 0,
    CannotJump = 1,         ///< The target is at another orbit body and the mover has no drive.
    NoTarget = 3,           ///< There is nothing to go to.
    DestinationUnknown = 4, ///< An enemy in hyperspace whose destination the mover cannot see.
    TargetUndetected = 5,   ///< An enemy ship that the mover's player has not detected.
    AutoOrderElsewhere = 6, ///< Another gravity well, while the mover carries out an automatic order.
    NoPath = 7,             ///< The path search between the orbit bodies found no way.
};

/// How a leg to a target ends and where it joins the queue.
struct GoToTargetOptions
{
    bool acceptCloser = true; ///< Arrival counts as soon as the target is within the tolerance.
    float tolerance = 0.0f;   ///< Galaxy units.
    bool follow = false;      ///< The leg never ends by itself.
    bool clearFirst = true;   ///< The queued legs are dropped first.
    bool startNow = true;     ///< The leg, now at the front, starts at once.
};

/// The movement feature of everything that travels under its own power: a queue of movement legs, worked front
/// first. Orders, fleets, formations and collisions queue the legs; each update works the front one and hands its
/// destination to the ship physics, plans the jumps between gravity wells and starts them in the hyperspace drive.
class IMove
{
public:
    /// Within this angle a leg that turns the owner is done; radians.
    static constexpr float facingTolerance = 0.0174533f;

    /// A ship turning before a jump counts as aligned within this angle; radians.
    static constexpr float chargeAlignmentAngle = 0.174533f;

    /// A ship whose surface has come this near its gravity-well exit, galaxy units, leaves the well after
    /// `gravityWellExitFailSafeSeconds` of game time, wherever it is.
    static constexpr float gravityWellExitFailSafeRange = 3000.0f;
    static constexpr double gravityWellExitFailSafeSeconds = 30.0;

    /// One movement leg. Exactly one mode flag is set in every leg that a builder makes; where a leg's mode is asked,
    /// the flags are tried in the order goToPosition, goThruPosition, goToMovingPosition, exitGravityWell,
    /// hyperspaceToPosition, faceDirection, rotateToCharge, avoidCollision.
    struct MoveSegment : Record
    {
        /// The flags are saved in another order than they are declared.
        void Describe(Fields& fields) override;

        /// Where the leg leads. Without a camera the simulation's positions; with one, the positions drawn in it.
        GalaxyPosition GetDestinationPosition(const GalaxyViewCamera* camera = nullptr) const;

        /// The target's position plus the offset, or the owner's when there is no target; for a target jumping here,
        /// where it will arrive.
        GalaxyPosition GetTargetPosition(const GalaxyViewCamera* camera, const Vector3& targetOffset) const;

        /// The owner has a drive, the leg is no jump of its own and its target lies in another gravity well.
        bool NeedsJump() const;

        /// Where the jump of this leg ends; `direct` for one through a wormhole.
        GalaxyPosition GetHyperspaceArrivalPosition(bool direct) const;

        /// Where the owner leaves the orbit body's gravity well toward the hyperspace target; a formation member
        /// leaves beside its leader.
        GalaxyPosition GetGravityWellExitPosition(Entity& orbitBody) const;
        Vector3 GetGravityWellExitOffset(Entity& orbitBody) const;

        /// Whether the destination without a camera lies farther than `distance` from `position` by more than the
        /// rounding of working it out, found without working it out; false where that is not known so. A way out of
        /// the owner's gravity well is known so while the owner lies deep enough inside it.
        bool IsDestinationSurelyFartherThan(const GalaxyPosition& position, float distance) const;

        /// The order of the mode flags.
        const char* GetMethodName() const;

        void WriteSyncText(File& file);

        /// Far more than the rounding of a destination's position and of the distance to it; galaxy units.
        static constexpr double destinationRounding = 64.0;

        Entity* owner = nullptr;
        bool done = false; ///< The leg is over and leaves the queue at the next update.
        bool goToPosition = false;
        bool goThruPosition = false;
        bool goToMovingPosition = false;
        bool exitGravityWell = false;
        bool rotateToCharge = false;
        bool hyperspaceToPosition = false;
        bool faceDirection = false;
        bool avoidCollision = false;
        bool travelThroughWormhole = false;
        Entity* target = nullptr;
        Entity* hyperspaceTarget = nullptr; ///< The orbit body that the jump goes to.
        Entity* hyperspaceSource = nullptr; ///< The orbit body that the jump leaves.
        Entity* collisionTarget = nullptr;  ///< What a swerve goes around.
        Vector3 offset; ///< From the target; for a gravity-well exit from the orbit body to the exit point.
        Vector3 offsetFromOrbitBodyWhenHyperspaceEntered;
        bool acceptCloser = true; ///< Arrival counts as soon as the target is within the tolerance.
        bool useTolerance = false;
        float tolerance = 0.0f; ///< Galaxy units.
        Vector3 direction;      ///< Unit direction to face; toward the arrival point for a turn before a jump.
        bool follow = false;    ///< The leg never ends by itself.

    private:
        /// The ship that leaves a gravity well for the owner, and the owner's offset beside it when that is its leader.
        struct GravityWellDeparture
        {
            Entity* ship = nullptr;
            std::optional<Vector3> formationOffset;
        };

        GravityWellDeparture GetGravityWellDeparture(Entity& orbitBody) const;
    };

    using MoveSegmentList = PooledList<MoveSegment, 10000>;

    explicit IMove(Entity& owner);
    virtual ~IMove() = default;

    IMove(const IMove&) = delete;
    IMove& operator=(const IMove&) = delete;

    Entity& GetEntity() const { return owner; }
    const MoveSegmentList& GetSegments() const { return segments; }

    // Builders. Each queues one leg; legs run in the reverse order of their insertion.

    void AddGoToTargetSegment(Entity* target, const GoToTargetOptions& options);
    void AddGoToPositionSegment(Entity* target, const Vector3& offset);
    void AddGoThruSegment(Entity* target, const Vector3& offset);
    void AddGoToMovingPositionSegment(Entity* target, const Vector3& offset);
    void AddExitGravityWellSegment(Entity* orbitBody, Entity* jumpTarget);
    void AddRotateToChargeSegment(Entity* jumpTarget);
    void AddHyperspaceSegment(Entity* source, Entity* target, bool travelThroughWormhole, bool startNow);
    void AddAvoidCollisionSegment(const Vector3& offset, Entity* target, Entity* collisionTarget);
    void AddFaceDirectionSegment(const Vector3& direction);
    void AddFacePositionSegment(const GalaxyPosition& position);

    /// Dropped while the owner is in hyperspace. A swerve behind a swerve takes its place only when its aim is
    /// nearer; any other leg goes in front of the queue.
    void AddSegment(const MoveSegment& segment, bool clearFirst, bool startNow);

    // The queue.

    /// Null for an empty queue.
    const MoveSegment* GetFrontSegment() const { return segments.IsEmpty() ? nullptr : &segments.Front(); }
    const MoveSegment* GetSecondSegment() const;

    /// The target of the last leg, in queue order, that has one.
    Entity* GetLastSegmentTarget() const;

    /// The first leg that jumps, or null.
    const MoveSegment* GetHyperspaceSegment() const;
    const MoveSegment* GetExitGravityWellSegment() const;

    bool IsAvoidingCollision() const { return !segments.IsEmpty() && segments.Front().avoidCollision; }
    bool IsFollowing() const { return !segments.IsEmpty() && segments.Front().follow; }
    void StopFollowing();

    /// A front leg that goes to a position without a tolerance passes through it instead.
    void ConvertFrontToGoThru();

    /// Removes the leg at that place of the queue without aborting it; a new front is started.
    void RemoveSegment(int index);

    /// Removes every leg that goes to or swerves around the entity; a front among them is aborted first.
    void RemoveSegmentsTargeting(Entity& entity);

    /// Empties the queue and stops the ship physics, unless the owner is in hyperspace.
    void Stop();

    /// Empties the queue, also in hyperspace, and ends any jump: the drive's effects stop and its state is none.
    void ClearAndLeaveHyperspace();

    /// The destination of the first leg that goes somewhere; the owner's position when none does.
    GalaxyPosition GetFinalDestination() const;

    /// How the owner will be turned at the end of its queue.
    Matrix33 GetFinalOrientation() const;

    // The update.

    /// Works the front leg; each leg that is done makes way for the next in the same update.
    void Update();

    /// Steers toward the front leg's destination and gives it its first update.
    void StartFrontSegment();

    /// The front leg is a turn before a jump that faces its destination.
    bool IsFacingChargeDirection() const;

    // Reachability and routes.

    /// Whether the owner may be sent to the target; `reportRefusal` tells the local player why a path is missing.
    MoveRequestStatus RequestPath(Entity* target, bool reportRefusal, bool allowHostile);

    /// The same without a report, for a target that the owner's player was just found to detect, as an attacker's
    /// check finds it: the detection is not asked again.
    MoveRequestStatus RequestPathToDetected(Entity& target, bool allowHostile);

    /// The distance at which the owner counts as arrived at the target.
    float GetArrivalRadius(Entity* target) const;

    // State.

    /// "moveSegmentCount" and each "moveSegment", front first, then the gravity-well exit's fail-safe timer.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();
    void WriteSyncText(File& file);

    /// The fail-safe timer of a formation member, then the method, target and following of each leg.
    void GetDebugText(DebugTextRender& text) const;

private:
    MoveSegment MakeSegment() const;
    MoveRequestStatus RequestPath(Entity* target, bool reportRefusal, bool allowHostile, bool isKnownDetected);

    /// One update of one leg; `startDestination` for the one that it gets as it comes to the front, where the leg
    /// was just found to lead. Every other update follows a refresh of the leg's aim.
    void UpdateSegment(MoveSegment& segment, const MoveSegment* next, const GalaxyPosition* startDestination);
    bool IsSegmentReachable(const MoveSegment& segment);
    void RefreshAim(MoveSegment& segment) const;

    /// The leg's destination just after a refresh of its aim, without working out again what the aim has.
    GalaxyPosition GetAimedDestination(const MoveSegment& segment) const;
    void SteerShipPhysics(const MoveSegment& segment, const GalaxyPosition& destination, const MoveSegment* next);
    void AbortSegment(MoveSegment& segment);

    /// Queues the jumps or hops that take the owner to the leg's target in another gravity well.
    void PlanRoute(const MoveSegment& segment);

    /// The fail-safe of a stuck exit from a gravity well: starts its timer when the owner comes near the exit, and
    /// is true once the timer has run out.
    bool HasReachedGravityWellExit(const GalaxyPosition& exit);

    void UpdateGoToPosition(MoveSegment& segment);
    void UpdateExitGravityWell(MoveSegment& segment, const GalaxyPosition& destination);
    void UpdateHyperspace(MoveSegment& segment, bool isStart);
    void UpdateRotateToCharge(MoveSegment& segment);
    void UpdateAvoidCollision(MoveSegment& segment);

    Entity& owner;
    MoveSegmentList segments;
    bool failSafeTimerStarted = false;
    float failSafeHyperspaceTimerStartTime = 0.0f; ///< Seconds of game time.
};

/// Whether the leg goes to, jumps from or to, or swerves around the entity.
bool InvolvesEntity(const IMove::MoveSegment& segment, const Entity& entity);

/// False for a cargo ship and a member of a mission that attacks a planet: their routes keep clear of hostile
/// gravity wells where there is another way.
bool CanRouteThroughHostiles(Entity& entity);

/// The offset from the orbit body of the point where the order preview shows the leg's owner leaving the gravity
/// well, from `position`, toward the leg's hyperspace target.
Vector3 GetGravityWellExitOffsetForOrder(Entity& orbitBody, const IMove::MoveSegment& segment,
                                         const GalaxyPosition& position);

} // namespace Velk
