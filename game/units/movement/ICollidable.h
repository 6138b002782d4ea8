#pragma once

#include "engine/foundation/math/OrientedBox.h"
#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;

/// The collision feature of ships, planet modules, planets, stars and resource asteroids: what keeps overlapping
/// entities apart. Its volumes are refreshed by the galaxy's collision pass; nothing of it is saved or summed.
class ICollidable
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::ICollidable;

    explicit ICollidable(Entity& owner) : owner(owner) {}
    virtual ~ICollidable() = default;

    Entity& GetEntity() const { return owner; }

    /// Still in the base; planet modules answer a stored velocity.
    virtual Vector3 GetVelocity() const { return {}; }

    virtual bool CanCollideWith(Entity& /*other*/) { return true; }

    /// Whether a collision with `other` leaves `entity` where it is: it cannot move, or is in a jump, or is a capital
    /// ship that a frigate runs into.
    static bool HoldsStillAgainst(Entity& entity, Entity& other);

    /// The owner's oriented box from its mesh, turned to its orientation. Without a mesh the box stays as it was.
    void UpdateBounds();

    /// Moves are queued, or the rigid body moves or turns faster than a tenth of a unit or radian a second.
    bool IsMoving();

    /// Whether `a` overlaps `b`. `normal` points from b's centre to a's; `push` is the overlap that moves `a` out of
    /// `b` when subtracted. Against a planet or a star the spheres decide alone; else the boxes must overlap too,
    /// and the push is never deeper than the spheres' overlap.
    static bool TestCollision(ICollidable& a, ICollidable& b, Vector3& normal, Vector3& push);

    /// Moves `a` out by the whole push when `b` holds still against it, else by half.
    static void SeparateAndResolve(ICollidable& a, ICollidable& b, const Vector3& push);

    /// Whether the two boxes overlap; `push` points from a toward b.
    static bool TestBoxes(ICollidable& a, ICollidable& b, Vector3& push, float& depth);

    const OrientedBox& GetBox() const { return box; }

private:
    Entity& owner;
    OrientedBox box{{}, {}, {Vector3(), Vector3(), Vector3()}}; ///< The centre is an offset from the owner's position.
};

} // namespace Velk
