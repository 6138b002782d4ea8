#include "game/units/movement/IRigidBody.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/player/IPlayer.h"
#include "game/player/research/PlayerResearch.h"
#include "game/units/movement/IRigidBodyDefinition.h"

#include <cstring>

namespace Velk
{

namespace
{

// A body without mass carries no momentum and gains no velocity, rather than dividing by zero.
float InverseOf(float mass)
{
    return mass != 0.0f ? 1.0f / mass : 0.0f;
}

} // namespace

IRigidBody::IRigidBody(Entity& owner, const IRigidBodyDefinition& definition) : owner(owner), definition(definition)
{
    // A new entity belongs to no galaxy and so to no player: its mass is the definition's. The owner's features are
    // not to be asked yet, as the owner is still being built.
    const float inverseMass = InverseOf(definition.mass);
    inertiaTensorInverse = Matrix33{{inverseMass, 0.0f, 0.0f}, {0.0f, inverseMass, 0.0f}, {0.0f, 0.0f, inverseMass}};
}

float IRigidBody::GetMass() const
{
    const float mass = definition.mass;
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    Entity* player = owned ? owned->GetPlayer() : nullptr;
    if (!player)
        return mass;
    const float reduction =
        player->GetIPlayer()->GetResearch().GetFloatModifier(ResearchFloatModifierType::MassReduction);
    const float factor = Clamp(float(1.0 - double(reduction)), 0.01f, 1.0f);
    return float(double(mass) * factor);
}

void IRigidBody::SetLinearVelocity(const Vector3& velocity)
{
    linearMomentum = velocity * GetMass();
}

void IRigidBody::SetAngularVelocity(const Vector3& velocity, float mass)
{
    angularMomentum = velocity * mass;
}

void IRigidBody::AddLinearVelocity(const Vector3& impulse)
{
    const float mass = GetMass();
    linearMomentum = (linearVelocity + impulse * InverseOf(mass)) * mass;
}

void IRigidBody::Integrate(float dt, float mass)
{
    linearMomentum += force * dt;
    linearVelocity = linearMomentum * InverseOf(mass);

    ISpatialModification* spatial = owner.GetISpatialModification();
    GalaxyBasis* basis = spatial ? &spatial->GetModifiableBasis() : nullptr;
    if (basis)
    {
        basis->position.sectorPosition += linearVelocity * dt;
        basis->position.Normalize();
    }

    const Matrix33& worldInverse = GetWorldInverseInertia(basis ? basis->rotation : Matrix33{});
    angularMomentum += torque * dt;
    angularVelocity = {Vector3::DotProduct(worldInverse[0], angularMomentum),
                       Vector3::DotProduct(worldInverse[1], angularMomentum),
                       Vector3::DotProduct(worldInverse[2], angularMomentum)};

    const Vector3 turn = angularVelocity * dt;
    const float angle = turn.GetLength();
    if (basis && angle > 0.0f)
    {
        basis->rotation.MultiplyInPlace(Matrix33::FromAxisAngle(turn / angle, angle));
        basis->rotation.Orthonormalize();
    }

    force = {};
    torque = {};
}

const Matrix33& IRigidBody::GetWorldInverseInertia(const Matrix33& orientation)
{
    // Compared by their bits: -0 and 0, or two NaNs, may round the product apart.
    if (hasWorldInverseInertia && std::memcmp(&orientation, &worldInverseOrientation, sizeof(Matrix33)) == 0)
        return worldInverseInertia;
    worldInverseOrientation = orientation;
    worldInverseInertia = orientation;
    worldInverseInertia.MultiplyInPlace(inertiaTensorInverse);
    worldInverseInertia.MultiplyInPlace(orientation.GetTranspose());
    hasWorldInverseInertia = true;
    return worldInverseInertia;
}

void IRigidBody::DescribeState(Fields& fields)
{
    if (fields.IsReading())
        hasWorldInverseInertia = false;
    fields("linearVelocity", linearVelocity);
    fields("angularVelocity", angularVelocity);
    fields("force", force);
    fields("torque", torque);
    fields("linearMomentum", linearMomentum);
    fields("angularMomentum", angularMomentum);
    fields("inertiaTensorInverse", inertiaTensorInverse);
}

} // namespace Velk
