#pragma once

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;

/// The movement feature of everything that travels under its own power: a queue of movement legs, worked front
/// first. This holds the operations through which orders reach movement; each moving entity class answers them.
class IMove
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::IMove;

    /// One movement leg. Exactly one mode flag is set in every leg that a builder makes.
    struct MoveSegment
    {
        Entity* owner = nullptr;
        bool done = false;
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
        Entity* hyperspaceTarget = nullptr;
        Entity* hyperspaceSource = nullptr;
        Entity* collisionTarget = nullptr;
        Vector3 offset;
        Vector3 offsetFromOrbitBodyWhenHyperspaceEntered;
        bool acceptCloser = true;
        bool useTolerance = false;
        float tolerance = 0.0f; ///< Galaxy units.
        Vector3 direction;
        bool follow = false;
    };

    virtual ~IMove() = default;

    /// One tick of the queue.
    virtual void Update() = 0;

    /// Empties the queue, unless the owner is in hyperspace.
    virtual void Stop() = 0;

    /// Null for an empty queue.
    virtual const MoveSegment* GetFrontSegment() const = 0;

    /// How the owner will be turned at the end of its queue.
    virtual Matrix33 GetFinalOrientation() const = 0;

    /// The first leg that jumps, or null.
    virtual const MoveSegment* GetHyperspaceSegment() const = 0;

    /// Only 0 means that the move may be made.
    virtual int RequestPath(Entity* target, bool reportRefusal, bool allowHostile) = 0;

    /// The distance at which the owner counts as arrived at the target.
    virtual float GetArrivalRadius(Entity* target) = 0;

    // Builders: each queues one leg.

    virtual void AddGoToTargetSegment(Entity* target, bool acceptCloser, float tolerance, bool follow, bool clearFirst,
                                      bool startNow) = 0;
    virtual void AddGoToPositionSegment(Entity* target, const Vector3& offset) = 0;
    virtual void AddExitGravityWellSegment(Entity* orbitBody, Entity* jumpTarget) = 0;
    virtual void AddHyperspaceSegment(Entity* source, Entity* target, bool travelThroughWormhole, bool startNow) = 0;
    virtual void AddFaceDirectionSegment(const Vector3& direction) = 0;

    /// A front leg that goes to a position without a tolerance passes through it instead.
    virtual void ConvertFrontToGoThru() = 0;

    /// Empties the queue, also in hyperspace, and ends any jump: the drive's effects stop and its state is none.
    virtual void ClearAndLeaveHyperspace() = 0;

    /// Drops every leg that goes to, jumps from or to, or swerves around the entity; the current movement stops when
    /// its leg goes.
    virtual void DropSegmentsInvolving(Entity& entity) = 0;
};

/// Whether the leg goes to, jumps from or to, or swerves around the entity.
bool InvolvesEntity(const IMove::MoveSegment& segment, const Entity& entity);

} // namespace Velk
