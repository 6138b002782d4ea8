/*
 * Finds overlaps between entities, moves them apart and turns movers aside from what lies in their
 * way. UpdateBounds first stores an entity's box and, if it can move, the volumes around its path;
 * TestCollision and TestPath then read what is stored, so a stale volume gives a stale answer. A
 * hit in TestCollision yields the normal and the push that SeparateAndResolve uses to shift one
 * entity. From there, as from ResolveCollisionBetween, control ends in ResolveCollision, which
 * finishes the current goal, queues a swerve or leaves the mover alone. The debug drawing reads
 * the same volumes and changes none of them.
 */
#include "game/units/movement/ICollidable.h"

#include "engine/foundation/containers/List.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/Sphere.h"
#include "engine/foundation/math/SweptSphere.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IOrbitBody.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"

#include <cstring>

namespace Velk
{

namespace
{

const GalaxyBasis& BasisOf(Entity& entity)
{
    return entity.GetISpatial()->GetBasis();
}

float RadiusOf(Entity& entity)
{
    return entity.GetISpatial()->GetRadius();
}

// Picks the volumes that count: spheres for such a body, boxes for the rest. TestCollision and
// TestPath ask it of their second entity alone, so a planet or star has to be passed second.
bool IsPlanetOrStar(Entity& entity)
{
    return entity.GetIPlanet() || entity.GetIStar();
}

// The developer overlay's figures.
const Color boxColor = NamedColor::White;
const Color extentColor = NamedColor::Cyan;
const Color sweptBoxColor = NamedColor::Yellow;
const Color capsuleColor = NamedColor::Green;
const Color approachColor = NamedColor::Red;

/// Below this squared speed the two paths run side by side, and the closest approach is now.
constexpr float parallelPathsLimit = 0.0001f;

/// The twelve edges of the box placed at the offset.
void AddBoxEdges(Prim3D& batch, const OrientedBox& box, const Vector3& at, const Color& color)
{
    const Vector3 center = at + box.center;
    // Bit n of signs picks the side along axis n: 5, binary 101, is the corner at plus on axes 0
    // and 2 and at minus on axis 1.
    const auto corner = [&](int signs) {
        Vector3 point = center;
        for (int axis = 0; axis < 3; ++axis)
            point += box.axes[axis] * ((signs >> axis & 1) ? box.halfExtents[axis] : -box.halfExtents[axis]);
        return point;
    };
    // Each edge joins two corners that differ along one axis alone.
    for (int signs = 0; signs < 8; ++signs)
    {
        for (int axis = 0; axis < 3; ++axis)
        {
            // An edge is drawn from the corner whose bit is clear; drawing it from the other end
            // too would double it. Of the 8 x 3 = 24 pairs this leaves 12.
            if (!(signs >> axis & 1))
                batch.AddLine(corner(signs), corner(signs | 1 << axis), color);
        }
    }
}

Vector3 GetVelocityOf(Entity& entity)
{
    const ILinearVelocity* velocity = entity.GetILinearVelocity();
    return velocity ? velocity->GetCurrentLinearVelocity() : Vector3();
}

} // namespace

void ICollidable::DrawDebugVolumes(const DebugFigureView& view) const
{
    if (!view.GetMainCamera() || !view.WasDrawnThisFrame(owner))
        return;
    const Vector3 at = view.GetDrawnOffset(owner);
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    AddBoxEdges(batch, box, at, boxColor);
    for (int axis = 0; axis < 3; ++axis)
    {
        const Vector3 extent = box.axes[axis] * box.halfExtents[axis];
        batch.AddLine(at + box.center - extent, at + box.center + extent, extentColor);
    }
    // The radius starts at -1 and is set by UpdatePathVolumes alone, so a negative one means that
    // no path volume has been made yet.
    if (sweepRadius >= 0.0f)
    {
        AddBoxEdges(batch, sweptBox, at, sweptBoxColor);
        // The capsule: a ring at each end across its axis, joined along its sides.
        const Vector3 axis = (sweepEnd - sweepStart).GetDirection();
        const Vector3& up = BasisOf(owner).rotation[1];
        const Matrix33 across =
            Matrix33::FromForwardAndUp(axis.GetLengthSquared() > 0.0f ? axis : BasisOf(owner).rotation[2], up);
        for (const Vector3& end : {sweepStart, sweepEnd})
            batch.AddCircle(at + end, across[0], across[1], sweepRadius, capsuleColor);
        for (const Vector3& side : {across[0], across[1], -across[0], -across[1]})
            batch.AddLine(at + sweepStart + side * sweepRadius, at + sweepEnd + side * sweepRadius, capsuleColor);
    }
    batch.Stop();
}

void ICollidable::DrawDebug(const DebugFigureView& view, std::span<Entity* const> entities) const
{
    if (!view.GetMainCamera() || !view.WasDrawnThisFrame(owner))
        return;
    const Vector3 at = view.GetDrawnOffset(owner);
    const Vector3 velocity = GetVelocityOf(owner);
    for (Entity* other : entities)
    {
        if (other == &owner || !view.WasDrawnThisFrame(*other))
            continue;
        // Opens and closes its own batch on the one Prim3D, so it runs before the batch below is
        // started.
        if (const ICollidable* collidable = other->GetICollidable())
            collidable->DrawDebugVolumes(view);

        const Vector3 otherAt = view.GetDrawnOffset(*other);
        const Vector3 otherVelocity = GetVelocityOf(*other);
        const Vector3 between = otherAt - at;
        const Vector3 closing = otherVelocity - velocity;
        const float closingSquared = closing.GetLengthSquared();
        // The time at which the gap is shortest. With the other 100 ahead and closing at 20, the
        // dot product is -2000 and the squared speed 400, which gives 5.
        const float time = closingSquared < parallelPathsLimit
                               ? 0.0f
                               : float(-Vector3::DotUnrounded(between, closing) / closingSquared);
        const Vector3 nearest = at + velocity * time;
        const Vector3 otherNearest = otherAt + otherVelocity * time;
        Prim3D& batch = Prim3D::Get();
        batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
        batch.AddLine(at, nearest, approachColor);
        batch.AddLine(otherAt, otherNearest, approachColor);
        batch.AddLine(nearest, otherNearest, approachColor);
        batch.Stop();
    }
}

bool ICollidable::HoldsStillAgainst(Entity& entity, Entity& other)
{
    // Any state but None counts as a jump, so a ship that is still charging holds still too. The
    // capital ship rule works one way: asked about the frigate it does not apply, and the frigate
    // takes the whole push.
    return !entity.GetIMove() || IsEntityInHyperspace(&entity) || (other.GetIFrigate() && entity.GetICapitalShip());
}

void ICollidable::UpdateBox()
{
    const IMesh* meshPart = owner.GetIMesh();
    if (const Mesh* mesh = meshPart ? meshPart->GetMesh() : nullptr)
    {
        const Matrix33& orientation = BasisOf(owner).rotation;
        // Compared as bytes, with no tolerance, so a slow turn cannot leave the axes behind by
        // small steps. boxMesh starts as null, so the first mesh is always taken.
        if (mesh == boxMesh && std::memcmp(&orientation, &box.axes, sizeof(Matrix33)) == 0)
            return;
        boxMesh = mesh;
        box.center = mesh->GetData().boxCenter * orientation;
        box.halfExtents = mesh->GetData().boxHalfSize;
        box.axes = orientation;
    }
}

void ICollidable::UpdateBounds()
{
    UpdateBox();
    if (owner.GetIMove())
        UpdatePathVolumes();
}

void ICollidable::UpdatePathVolumes()
{
    const GalaxyBasis& basis = BasisOf(owner);
    const float radius = RadiusOf(owner);
    const Vector3 path = GalaxyPosition::GetVectorToAbsolute(basis.position, owner.GetIMove()->GetFinalDestination());
    const float length = path.GetLength();
    // At the destination the path has no direction; forward stands in and a division by zero is
    // avoided.
    const Vector3 direction = length > 0.0f ? path / length : basis.rotation.forward;
    const float halfLength = float(double(length) / 2.0);

    // With a radius of 10 and 100 to go, the sphere is centred 50 ahead with a radius of 60, so it
    // covers the ship from 10 behind the start to 10 past the end. The centre is a place in the
    // galaxy, not an offset like the other volumes: it does not follow the owner until the next
    // update.
    pathSphere.radius = float(double(radius) + halfLength);
    pathSphere.center = basis.position.Add(direction * halfLength);

    // A mover already at its destination still gets a sweep that reaches one radius ahead.
    // Otherwise the sweep ends at the destination: with a radius of 10 and a length of 100 it runs
    // from -10 to -10 + 110 = 100.
    const float sweepLength = length > 0.0f ? length : radius;
    sweepStart = -direction * radius;
    sweepEnd = sweepStart + direction * float(double(sweepLength) + radius);
    sweepRadius = radius;

    const Vector3 toDestination = path - box.center;
    const Vector3 boxDirection = length > 0.0f && toDestination.GetLengthSquared() > 0.0f ? toDestination.GetDirection()
                                                                                          : basis.rotation.forward;
    sweptBox = box;
    sweptBox.axes = Matrix33::FromForwardAndUp(boxDirection, basis.rotation.up);
    // Forward is the box's z axis, so that half extent alone grows: 8 with 100 to go becomes 58.
    sweptBox.halfExtents.z = float(double(sweptBox.halfExtents.z) + halfLength);
    sweptBox.center = box.center * sweptBox.axes + boxDirection * halfLength;
}

bool ICollidable::IsMoving()
{
    const IMove* move = owner.GetIMove();
    if (move && move->GetFrontSegment())
        return true;
    const IRigidBody* body = owner.GetIRigidBody();
    return body && (body->GetLinearVelocity().GetLengthSquared() > 0.01f ||
                    body->GetAngularVelocity().GetLengthSquared() > 0.01f);
}

bool ICollidable::TestCollision(ICollidable& a, ICollidable& b, Vector3& normal, Vector3& push)
{
    // Asked of a alone, so the order of the two matters. When the result is false, neither output
    // is meant to be used.
    if (!a.CanCollideWith(b.owner))
        return false;

    const GalaxyBasis& bBasis = BasisOf(b.owner);
    const Vector3 between = GalaxyPosition::GetVectorTo(bBasis.position, BasisOf(a.owner).position);
    const float distance = between.GetLength();
    // Two centres at the same place give no direction; a is then sent out behind b, so that the
    // push still has a way to point.
    normal = distance != 0.0f ? between / distance : -bBasis.rotation.forward;

    // Negative when the spheres overlap: centres 90 apart with radii 40 and 60 give -10. Spheres
    // that just touch, at 0, go on to the next test.
    const float separation = float(double(distance) - (double(RadiusOf(a.owner)) + RadiusOf(b.owner)));
    if (separation > 0.0f)
        return false;
    const Vector3 spherePush = -normal * -separation;
    if (IsPlanetOrStar(b.owner))
    {
        push = spherePush;
        return true;
    }

    float depth = 0.0f;
    if (!TestBoxes(a, b, push, depth))
        return false;
    // Where the boxes overlap by 12 but the spheres by 10, the sphere push replaces the box push,
    // in direction as well as in length.
    if (depth > -separation)
        push = spherePush;
    return true;
}

void ICollidable::SeparateAndResolve(ICollidable& a, ICollidable& b, const Vector3& push, const Vector3& normal)
{
    ISpatialModification* spatial = a.owner.GetISpatialModification();
    if (!spatial)
        return;
    GalaxyBasis& basis = spatial->GetModifiableBasis();
    // An overlap of 4 moves a by 4 if b holds still and by 2 if not, the other half being left to
    // b, which is not moved here.
    const Vector3 move = HoldsStillAgainst(b.owner, a.owner) ? -push : -push / 2.0f;
    basis.position = basis.position.Add(move);
    ResolveCollision(a.owner, b.owner, normal);
}

bool ICollidable::TestPath(ICollidable& mover, ICollidable& other)
{
    if (!mover.CanCollideWith(other.owner))
        return false;
    const GalaxyBasis& moverBasis = BasisOf(mover.owner);
    const GalaxyBasis& otherBasis = BasisOf(other.owner);
    // Rules out obstacles away from the path before the finer shapes are tested.
    if (!DoGalaxySpheresOverlap(mover.pathSphere, {otherBasis.position, RadiusOf(other.owner)}))
        return false;

    const Vector3 toOther = GalaxyPosition::GetVectorTo(moverBasis.position, otherBasis.position);
    if (IsPlanetOrStar(other.owner))
        return SweptSphereIntersectsSphere({mover.sweepStart, mover.sweepEnd, mover.sweepRadius},
                                           Sphere(toOther, RadiusOf(other.owner)));
    // The mover's swept box is an offset from the mover, so the other box is brought into the same
    // frame by the vector between the two.
    const OrientedBox placed{toOther + other.box.center, other.box.halfExtents, other.box.axes};
    return OrientedBoxesIntersect(placed, mover.sweptBox).has_value();
}

void ICollidable::ResolveCollisionBetween(Entity& mover, Entity& obstacle)
{
    const Vector3 normal =
        GalaxyPosition::GetVectorTo(BasisOf(obstacle).position, BasisOf(mover).position).GetNormalized();
    ResolveCollision(mover, obstacle, normal);
}

void ICollidable::ResolveCollision(Entity& mover, Entity& obstacle, const Vector3& normal)
{
    IMove* move = mover.GetIMove();
    IShipPhysics* physics = mover.GetIShipPhysics();
    if (!move || !physics || !move->GetFrontSegment())
        return;
    // A ship entering a wormhole is not turned away from it.
    const IOrbitBody* obstacleBody = obstacle.GetIOrbitBody();
    if (obstacleBody && obstacleBody->FindWormholeConnection() && move->GetFrontSegment()->target == &obstacle)
        return;
    // Set before the cases below, so it also marks a mover that gets no swerve, such as one
    // travelling the same way as the obstacle.
    if (ICollidable* collidable = mover.GetICollidable())
        collidable->hasCollided = true;

    const GalaxyPosition& moverPosition = BasisOf(mover).position;
    const GalaxyPosition& obstaclePosition = BasisOf(obstacle).position;
    const GalaxyPosition& destination = physics->GetDestination().position;
    const float moverRadius = RadiusOf(mover);
    const float obstacleRadius = RadiusOf(obstacle);
    const float bothRadii = float(double(moverRadius) + obstacleRadius);

    // Within its own radius of the destination the mover counts as arrived, even if the obstacle
    // keeps it off the exact point. Turning is not cut short: the angular flag keeps its value and
    // a Face goal stays.
    if (GalaxyPosition::GetVectorToAbsolute(moverPosition, destination).GetLengthSquared() <= Square(moverRadius))
    {
        physics->SetDone(true, physics->IsDoneAngular());
        if (physics->GetDestination().goal != DestinationGoal::Face)
            physics->SetGoal(DestinationGoal::None);
        return;
    }

    const Vector3 obstacleToDestination = GalaxyPosition::GetVectorToAbsolute(obstaclePosition, destination);
    GalaxyPosition aim;
    if (obstacleToDestination.GetLengthSquared() <= Square(obstacleRadius))
    {
        // The destination lies inside the obstacle, so the aim becomes the point on the line from
        // the obstacle's centre through the destination where the two spheres just touch.
        aim = obstaclePosition.Add(obstacleToDestination.GetNormalized() * bothRadii);
        if (GalaxyPosition::GetVectorToAbsolute(moverPosition, aim).GetLength() <= physics->GetArrivalDistance())
        {
            physics->ClearDestination();
            return;
        }
    }
    else
    {
        const IRigidBody* moverBody = mover.GetIRigidBody();
        const IRigidBody* obstacleBody = obstacle.GetIRigidBody();
        const Vector3 moverVelocity = moverBody ? moverBody->GetLinearVelocity() : Vector3();
        const Vector3 obstacleVelocity = obstacleBody ? obstacleBody->GetLinearVelocity() : Vector3();
        // Headings less than a right angle apart need no swerve. If either of the two stands still
        // this is false and the mover may still steer.
        const bool sameWay = moverVelocity.GetLength() > 0.0f && obstacleVelocity.GetLength() > 0.0f &&
                             Vector3::DotProduct(moverVelocity.GetDirection(), obstacleVelocity.GetDirection()) > 0.0f;
        if (sameWay)
            return;
        const Vector3 toDestination = GalaxyPosition::GetVectorToAbsolute(moverPosition, destination);
        const Vector3 toDestinationDirection = toDestination.GetNormalized();
        const Vector3 towardObstacle = -normal;
        // The obstacle has to lie ahead both of the nose and of the way to the destination; one
        // alongside or behind is left alone.
        if (Vector3::DotProduct(towardObstacle, BasisOf(mover).rotation.forward) <= 0.0f ||
            Vector3::DotProduct(towardObstacle, toDestinationDirection) <= 0.0f)
            return;

        Vector3 axis = Vector3::CrossProduct(towardObstacle, toDestinationDirection).GetNormalized();
        // An obstacle straight on the line to the destination spans no plane with it, so the
        // mover's up serves as the axis and the swerve goes sideways.
        if (IsNearlyEqual(axis.GetLengthSquared(), 0.0f, 0.01f))
            axis = BasisOf(mover).rotation.up;
        Vector3 side = towardObstacle * Matrix33::FromAxisAngle(axis, 1.5707964f);
        if (Vector3::DotProduct(side, toDestinationDirection) < 0.0f)
            side = -side;
        // With radii 10 and 40, an arrival distance of 5 and 300 to go, the reach is 55: the aim
        // lies 50 from the obstacle's centre toward the mover and 55 to the side. A nearer
        // destination shortens the side step, so the swerve does not overshoot it.
        const float reach = Min(toDestination.GetLength(), float(double(bothRadii) + physics->GetArrivalDistance()));
        aim = obstaclePosition.Add(normal * bothRadii + side * reach);
    }

    const IChild* child = obstacle.GetIChild();
    Entity* orbitBody = obstacle.GetIOrbitBody() ? &obstacle : child ? child->GetOrbitBody() : nullptr;
    // The swerve is queued relative to an orbit body: the obstacle itself or the one it belongs
    // to. Without such a body, or when the path is refused, the segments stay as they are.
    if (!orbitBody || move->RequestPath(orbitBody, false, true) != MoveRequestStatus::Allowed)
        return;
    move->AddAvoidCollisionSegment(GalaxyPosition::GetVectorToAbsolute(BasisOf(*orbitBody).position, aim), orbitBody,
                                   &obstacle);
}

bool ICollidable::TestBoxes(ICollidable& a, ICollidable& b, Vector3& push, float& depth)
{
    const GalaxyPosition& aPosition = BasisOf(a.owner).position;
    const GalaxyPosition& bPosition = BasisOf(b.owner).position;
    // Box a is put at the origin and b at the vector between the two box centres, so the test
    // works on differences and not on galaxy positions.
    const OrientedBox aBox{{}, a.box.halfExtents, a.box.axes};
    const OrientedBox bBox{GalaxyPosition::GetVectorTo(aPosition, bPosition) + b.box.center - a.box.center,
                           b.box.halfExtents, b.box.axes};
    const std::optional<BoxOverlap> overlap = OrientedBoxesIntersect(bBox, aBox);
    if (!overlap)
        return false;
    push = overlap->push;
    depth = overlap->depth;
    return true;
}

} // namespace Velk
