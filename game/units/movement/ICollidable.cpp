#include "game/units/movement/ICollidable.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"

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

bool IsPlanetOrStar(Entity& entity)
{
    return entity.GetIPlanet() || entity.GetIStar();
}

} // namespace

bool ICollidable::HoldsStillAgainst(Entity& entity, Entity& other)
{
    return !entity.GetIMove() || IsEntityInHyperspace(&entity) || (other.GetIFrigate() && entity.GetICapitalShip());
}

void ICollidable::UpdateBounds()
{
    const IMesh* meshPart = owner.GetIMesh();
    const Mesh* mesh = meshPart ? meshPart->GetMesh() : nullptr;
    if (!mesh)
        return;
    const Matrix33& orientation = BasisOf(owner).rotation;
    box.center = mesh->GetData().boxCenter * orientation;
    box.halfExtents = mesh->GetData().boxHalfSize;
    box.axes = orientation;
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
    if (!a.CanCollideWith(b.owner))
        return false;

    const GalaxyBasis& bBasis = BasisOf(b.owner);
    const Vector3 between = GalaxyPosition::GetVectorTo(bBasis.position, BasisOf(a.owner).position);
    const float distance = between.GetLength();
    normal = distance != 0.0f ? between / distance : -bBasis.rotation.forward;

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
    if (depth > -separation)
        push = spherePush;
    return true;
}

void ICollidable::SeparateAndResolve(ICollidable& a, ICollidable& b, const Vector3& push)
{
    ISpatialModification* spatial = a.owner.GetISpatialModification();
    if (!spatial)
        return;
    GalaxyBasis& basis = spatial->GetModifiableBasis();
    const Vector3 move = HoldsStillAgainst(b.owner, a.owner) ? -push : -push / 2.0f;
    basis.position = basis.position.Add(move);
}

bool ICollidable::TestBoxes(ICollidable& a, ICollidable& b, Vector3& push, float& depth)
{
    const GalaxyPosition& aPosition = BasisOf(a.owner).position;
    const GalaxyPosition& bPosition = BasisOf(b.owner).position;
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
