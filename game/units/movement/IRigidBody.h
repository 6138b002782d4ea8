#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"
#include "game/rules/GameClock.h"

#include <numbers>

namespace Velk
{

class Entity;
class Fields;
struct GalaxyBasis;
struct IRigidBodyDefinition;

/// The linear and angular motion of an entity that moves under its own power. The ship physics sets forces and
/// torques between integrations; buffs and spawning set or add velocities. Integration carries the momenta: a velocity
/// that is set or added changes the momentum at once and the velocity fields only at the next integration.
class IRigidBody
{
public:
    /// The fastest that a body may move, in units a second: a sector a tick, some six thousand times the fastest ship
    /// of the data, and far below where the squares that measure it overflow a float. A saved state beyond it, which
    /// no play reaches, is refused rather than flown into a place that is no number.
    static constexpr double mostSpeed = double(GalaxyPosition::sectorSize) * GameClock::ticksPerSecond;

    /// The fastest that a body may turn, in radians a second: half a turn a tick.
    static constexpr double mostTurnRate = std::numbers::pi * GameClock::ticksPerSecond;

    /// The inverse inertia is fixed here from the mass of this moment; later changes of the mass leave it.
    IRigidBody(Entity& owner, const IRigidBodyDefinition& definition);
    virtual ~IRigidBody() = default;

    /// The definition's mass, reduced by the owner player's research.
    float GetMass() const;

    const Vector3& GetLinearVelocity() const { return linearVelocity; }
    const Vector3& GetAngularVelocity() const { return angularVelocity; }
    const Vector3& GetLinearMomentum() const { return linearMomentum; }
    const Vector3& GetAngularMomentum() const { return angularMomentum; }
    const Matrix33& GetInertiaTensorInverse() const { return inertiaTensorInverse; }

    void SetLinearVelocity(const Vector3& velocity);
    void SetAngularVelocity(const Vector3& velocity) { SetAngularVelocity(velocity, GetMass()); }
    void AddLinearVelocity(const Vector3& impulse);

    void AddForce(const Vector3& amount) { force += amount; }
    void AddTorque(const Vector3& amount) { torque += amount; }
    void SetForce(const Vector3& amount) { force = amount; }
    void SetTorque(const Vector3& amount) { torque = amount; }

    /// Turns the forces and torques of this step into momentum, velocity, a new position and a new orientation of
    /// the owner, and clears them.
    void Integrate(float dt) { Integrate(dt, GetMass()); }

    /// The same for a caller that has found GetMass once for all that it does in one step.
    void SetAngularVelocity(const Vector3& velocity, float mass);
    void Integrate(float dt, float mass);

    /// Whether the body holds still, so that integrating or braking it for any finite dt changes no bit of it or of
    /// the owner's `basis`: it has no momentum, velocity, force or torque; its turn is the one that its last
    /// integration found for this very orientation; its place is normalised and has no coordinate of -0, which
    /// adding +0 makes +0; and `mass`, its GetMass, is finite and not negative, as is its inverse, so that the zeros
    /// that they multiply stay +0.
    bool IsAtRest(const GalaxyBasis& basis, float mass) const;

    /// "linearVelocity", "angularVelocity", "force", "torque", "linearMomentum", "angularMomentum",
    /// "inertiaTensorInverse"; all summed. A read takes none beyond what `mostSpeed` and `mostTurnRate` carry the
    /// definition's mass to in a tick.
    void DescribeState(Fields& fields);

private:
    /// The inverse inertia in world axes for the orientation: R × inertiaTensorInverse × Rᵀ.
    const Matrix33& GetWorldInverseInertia(const Matrix33& orientation);

    /// The body has no angular momentum, and the last integration, in these very axes, turned it by the zeros of
    /// none: integrating its turn again would keep every bit of it and of the orientation.
    bool IsStillTurnedWithoutMomentum(const Matrix33& orientation) const;

    /// The angular velocity of the angular momentum in the owner's axes, and the turn of the step.
    void Turn(float dt, GalaxyBasis* basis);

    Entity& owner;
    const IRigidBodyDefinition& definition;
    Vector3 linearVelocity;
    Vector3 angularVelocity; ///< Radians per second about its own direction.
    Vector3 force;
    Vector3 torque;
    Vector3 linearMomentum;
    Vector3 angularMomentum;
    Matrix33 inertiaTensorInverse; ///< In body axes.

    // Most bodies do not turn between two integrations, and the product for the orientation of the last one is the
    // same to the bit: it is kept with the orientation it was made for, and made again for any other. Not saved, as
    // it follows from what is.
    Matrix33 worldInverseOrientation;
    Matrix33 worldInverseInertia;
    bool hasWorldInverseInertia = false;
    /// The last integration turned the body by that product of no angular momentum: zeros whose signs follow it.
    bool isTurnWithoutMomentum = false;
};

} // namespace Velk
