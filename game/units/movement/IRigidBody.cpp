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

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Velk
{

namespace
{

// A body without mass carries no momentum and gains no velocity, rather than dividing by zero.
float InverseOf(float mass)
{
    return mass != 0.0f ? 1.0f / mass : 0.0f;
}

/// The angular velocity of a body of that world inverse inertia and angular momentum.
inline Vector3 TurnOf(const Matrix33& worldInverse, const Vector3& angularMomentum)
{
    return {Vector3::DotProduct(worldInverse[0], angularMomentum),
            Vector3::DotProduct(worldInverse[1], angularMomentum),
            Vector3::DotProduct(worldInverse[2], angularMomentum)};
}

/// Each component +0, to the bit.
bool IsPositiveZero(const Vector3& vector)
{
    return (std::bit_cast<std::uint32_t>(vector.x) | std::bit_cast<std::uint32_t>(vector.y) |
            std::bit_cast<std::uint32_t>(vector.z)) == 0;
}

template<class T>
bool HaveSameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// From +0 up to the positive `bound`: the bits of such floats are ordered as they are, and those of -0, of every
/// negative number and of every NaN lie beyond.
bool LiesFromZeroTo(float value, float bound)
{
    return std::bit_cast<std::uint32_t>(value) <= std::bit_cast<std::uint32_t>(bound);
}

/// Finite and without a sign: a product of +0 with it is +0.
bool KeepsZeroPositive(float factor)
{
    return LiesFromZeroTo(factor, std::numeric_limits<float>::max());
}

/// Adding +0 to the coordinate and normalising it leave its bits.
bool IsSettled(float coordinate)
{
    return LiesFromZeroTo(coordinate, GalaxyPosition::sectorSize);
}

/// Research lightens a body to no less than this share of its definition's mass, which weighs its momentum.
constexpr float leastMassFactor = 0.01f;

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
    const float factor = Clamp(float(1.0 - double(reduction)), leastMassFactor, 1.0f);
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

    angularMomentum += torque * dt;
    if (!IsStillTurnedWithoutMomentum(basis ? basis->rotation : Matrix33{}))
        Turn(dt, basis);

    force = {};
    torque = {};
}

bool IRigidBody::IsStillTurnedWithoutMomentum(const Matrix33& orientation) const
{
    return isTurnWithoutMomentum && IsPositiveZero(angularMomentum) && hasWorldInverseInertia &&
           HaveSameBits(orientation, worldInverseOrientation);
}

void IRigidBody::Turn(float dt, GalaxyBasis* basis)
{
    const Matrix33& worldInverse = GetWorldInverseInertia(basis ? basis->rotation : Matrix33{});
    angularVelocity = TurnOf(worldInverse, angularMomentum);
    isTurnWithoutMomentum = IsPositiveZero(angularMomentum);

    const Vector3 turn = angularVelocity * dt;
    const float angle = turn.GetLength();
    if (basis && angle > 0.0f)
    {
        basis->rotation.MultiplyInPlace(Matrix33::FromAxisAngle(turn / angle, angle));
        basis->rotation.Orthonormalize();
    }
}

const Matrix33& IRigidBody::GetWorldInverseInertia(const Matrix33& orientation)
{
    // Compared by their bits: -0 and 0, or two NaNs, may round the product apart.
    if (hasWorldInverseInertia && HaveSameBits(orientation, worldInverseOrientation))
        return worldInverseInertia;
    worldInverseOrientation = orientation;
    worldInverseInertia = orientation;
    worldInverseInertia.MultiplyInPlace(inertiaTensorInverse);
    worldInverseInertia.MultiplyInPlace(orientation.GetTranspose());
    hasWorldInverseInertia = true;
    return worldInverseInertia;
}

bool IRigidBody::IsAtRest(const GalaxyBasis& basis, float mass) const
{
    const Vector3& place = basis.position.sectorPosition;
    return IsPositiveZero(linearMomentum) && IsPositiveZero(force) && IsPositiveZero(torque) &&
           IsPositiveZero(linearVelocity) && KeepsZeroPositive(mass) && KeepsZeroPositive(InverseOf(mass)) &&
           IsStillTurnedWithoutMomentum(basis.rotation) && IsSettled(place.x) && IsSettled(place.y) &&
           IsSettled(place.z);
}

void IRigidBody::DescribeState(Fields& fields)
{
    if (fields.IsReading())
        hasWorldInverseInertia = false;
    // Research lightens a body, which then moves faster for its momentum; its inverse inertia, fixed from the
    // definition's mass when it was made, is given the same room.
    const double mass = definition.mass;
    const double leastMass = mass * leastMassFactor;
    fields("linearVelocity", linearVelocity, UpToMagnitude(mostSpeed));
    fields("angularVelocity", angularVelocity, UpToMagnitude(mostTurnRate));
    fields("force", force, UpToMagnitude(mostSpeed * mass * GameClock::ticksPerSecond));
    fields("torque", torque, UpToMagnitude(mostTurnRate * mass * GameClock::ticksPerSecond));
    fields("linearMomentum", linearMomentum, UpToMagnitude(mostSpeed * mass));
    fields("angularMomentum", angularMomentum, UpToMagnitude(mostTurnRate * mass));
    fields("inertiaTensorInverse", inertiaTensorInverse, UpToMagnitude(leastMass > 0.0 ? 1.0 / leastMass : 0.0));
}

} // namespace Velk
