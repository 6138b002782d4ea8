/*
 * Carries an entity around its parent by turning its offset about the parent's up axis, and
 * derives from that step the velocity that the state records.
 */
#include "game/units/movement/IOrbiter.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/units/movement/IRigidBody.h"

namespace Velk
{

void IOrbiter::Update(Entity& entity, IOrbiter& orbiter, float dt)
{
    const IChild* child = entity.GetIChild();
    Entity* parent = child ? child->GetParent() : nullptr;
    const ISpatial* parentSpatial = parent ? parent->GetISpatial() : nullptr;
    ISpatialModification* spatial = entity.GetISpatialModification();
    if (!parentSpatial || !spatial)
        return;

    GalaxyBasis& basis = spatial->GetModifiableBasis();
    const GalaxyBasis& centre = parentSpatial->GetBasis();
    // Must be a copy: basis is a reference that is overwritten below, and the velocity needs the
    // position before the step.
    const GalaxyPosition old = basis.position;
    const Matrix33 rotation = Matrix33::FromAxisAngle(centre.rotation.up, float(double(orbitSpeed) * dt));

    // The radius is measured afresh at each update, so the orbit keeps whatever distance the
    // entity has now.
    const Vector3 offset = GalaxyPosition::GetVectorTo(centre.position, old);
    const float radius = offset.GetLength();
    const Vector3 direction = offset.GetNormalized();

    GalaxyPosition moved = centre.position;
    moved.sectorPosition += (direction * rotation) * radius;
    basis.position = moved;

    // Turning by the same angle as the offset keeps the same side toward the parent;
    // orthonormalizing stops rounding from building up.
    basis.rotation.MultiplyInPlace(rotation);
    basis.rotation.Orthonormalize();

    // A zero step keeps the last velocity instead of dividing by zero.
    if (dt > 0.0f)
        orbiter.orbitVelocity = GalaxyPosition::GetVectorToAbsolute(old, moved) / dt;
}

void IOrbiter::DescribeState(Fields& fields)
{
    fields("OrbitVelocity", orbitVelocity, UpToMagnitude(IRigidBody::mostSpeed));
}

} // namespace Velk
