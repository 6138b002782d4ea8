#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class Fields;

/// The feature of what circles the body it belongs to. The orbit system moves each orbiter a step around its parent
/// on its period, turning it with the same rotation, and the step's velocity is kept here.
class IOrbiter
{
public:
    /// One angular speed for every orbiter, in radians per second of game time: a degree.
    static constexpr float orbitSpeed = 0.0174533f;

    virtual ~IOrbiter() = default;

    /// Whether the orbit system keeps the entity in its list of orbiters.
    virtual bool IsOrbiting() const = 0;

    /// One orbit step of dt seconds about the parent's up axis. Without a parent nothing changes. The new position
    /// keeps the parent's sector and is not normalised.
    static void Update(Entity& entity, IOrbiter& orbiter, float dt);

    const Vector3& GetOrbitVelocity() const { return orbitVelocity; }

    /// "OrbitVelocity".
    void DescribeState(Fields& fields);

private:
    Vector3 orbitVelocity; ///< Of the last step, galaxy units per second.
};

} // namespace Velk
