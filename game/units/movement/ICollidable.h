#pragma once

#include "engine/foundation/coordinates/GalaxySphere.h"
#include "engine/foundation/math/OrientedBox.h"
#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"

#include <span>

namespace Velk
{

class DebugFigureView;
class Entity;
class Mesh;

/// The collision feature of ships, planet modules, planets, stars and resource asteroids: what keeps overlapping
/// entities apart, and what looks ahead along a mover's path to swerve around the first obstacle. Its volumes are
/// refreshed by the galaxy's collision pass; nothing of it is saved or summed.
class ICollidable
{
public:
    explicit ICollidable(Entity& owner) : owner(owner) {}
    virtual ~ICollidable() = default;

    Entity& GetEntity() const { return owner; }

    /// Still in the base; planet modules answer a stored velocity.
    virtual Vector3 GetVelocity() const { return {}; }

    virtual bool CanCollideWith(Entity& /*other*/) { return true; }

    /// Whether a collision with `other` leaves `entity` where it is: it cannot move, or is in a jump, or is a capital
    /// ship that a frigate runs into.
    static bool HoldsStillAgainst(Entity& entity, Entity& other);

    /// The owner's oriented box from its mesh, turned to its orientation; without a mesh the box stays as it was. A box
    /// already made from that mesh and the same orientation, to the bit, is kept.
    void UpdateBox();

    /// The box, then a mover's path volumes to its final destination, mesh or none: a sphere that bounds the path, a
    /// capsule along it and the box stretched along it.
    void UpdateBounds();

    /// Moves are queued, or the rigid body moves or turns faster than a tenth of a unit or radian a second.
    bool IsMoving();

    /// Whether `a` overlaps `b`. `normal` points from b's centre to a's; `push` is the overlap that moves `a` out of
    /// `b` when subtracted. Against a planet or a star the spheres decide alone; else the boxes must overlap too,
    /// and the push is never deeper than the spheres' overlap.
    static bool TestCollision(ICollidable& a, ICollidable& b, Vector3& normal, Vector3& push);

    /// Moves `a` out by the whole push when `b` holds still against it, else by half, and lets it steer around `b`.
    static void SeparateAndResolve(ICollidable& a, ICollidable& b, const Vector3& push, const Vector3& normal);

    /// Whether the mover's path runs into `other`: the path's sphere must meet it, then the capsule a planet or a
    /// star, or the stretched box any other's box.
    static bool TestPath(ICollidable& mover, ICollidable& other);

    /// Steers the mover around `obstacle`, seen along the line between their centres.
    static void ResolveCollisionBetween(Entity& mover, Entity& obstacle);

    /// Queues a swerve of the mover around `obstacle`, whose surface the normal points away from toward the mover; a
    /// destination inside either of them is given up at its surface. Only while the mover has legs queued.
    static void ResolveCollision(Entity& mover, Entity& obstacle, const Vector3& normal);

    /// A response was made for the owner since the flag was last cleared: it still faces a collision.
    bool HasCollided() const { return hasCollided; }
    void ClearCollided() { hasCollided = false; }

    /// Whether the two boxes overlap; `push` points from a toward b.
    static bool TestBoxes(ICollidable& a, ICollidable& b, Vector3& push, float& depth);

    const OrientedBox& GetBox() const { return box; }

    // The developer overlay's figures, drawn only for entities that the view drew in this frame.

    /// The owner's oriented box in white with its extent along each of its axes in cyan; for a mover, the box
    /// stretched along its path in yellow and the capsule along the path in green.
    void DrawDebugVolumes(const DebugFigureView& view) const;

    /// For every entity of the list but the owner: its collision volumes, and the closest approach of the straight
    /// paths of the two at their present velocities, in red: where each will be then, and the line between them.
    void DrawDebug(const DebugFigureView& view, std::span<Entity* const> entities) const;

private:
    void UpdatePathVolumes();

    Entity& owner;
    bool hasCollided = false;
    OrientedBox box{{}, {}, {Vector3(), Vector3(), Vector3()}}; ///< The centre is an offset from the owner's position.
    const Mesh* boxMesh = nullptr; ///< What the box was made from, with the orientation that its axes hold.

    // The path to the final destination; offsets from the owner's position.
    Vector3 sweepStart;
    Vector3 sweepEnd;
    float sweepRadius = -1.0f;
    OrientedBox sweptBox{{}, {}, {Vector3(), Vector3(), Vector3()}};
    GalaxySphere pathSphere;
};

} // namespace Velk
