/*
 * Replaces the part of each particle's acceleration that lies across the axis with one that
 * corrects its speed around the line and one that pulls it inward. Velocity is only read.
 */
#include "game/particles/affectors/ParticleAffector_RotateAboutAxis.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleAffector_RotateAboutAxis::DescribeKindFields(Fields& fields)
{
    fields("AngularVelocity", angularVelocity);
    fields("Radius", radius);
    fields("AxisOfRotation", axisOfRotation);
    fields("AxisOrigin", axisOrigin);
}

void ParticleAffector_RotateAboutAxis::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    constexpr float minDistance = 0.01f;
    const Vector3 origin = axisOrigin * context.basis.rotation;
    // Must have a length of 1, as alongAxis and the tangent depend on it.
    const Vector3 axis = (axisOfRotation * context.basis.rotation).GetNormalized();
    if (radius <= 0.0f || axis == Vector3())
        return;

    const auto alongAxis = [&](const Vector3& vector) { return axis * Vector3::DotProduct(vector, axis); };
    for (Particle& particle : particles)
    {
        const Vector3 toOrigin = origin - context.Locate(particle.position);
        // Without its part along the axis, this is the shortest way to the line.
        const Vector3 toAxis = toOrigin - alongAxis(toOrigin);
        const float distance = toAxis.GetLength();
        // So close to the line, the inward direction is not reliable.
        if (distance < minDistance)
            continue;

        const Vector3 inward = toAxis / distance;
        const Vector3 tangent = Vector3::CrossProduct(axis, inward);
        const float speed = angularVelocity * distance;
        // Negative when the particle circles too fast, which brakes it.
        const float missingSpeed = speed - Vector3::DotProduct(particle.velocity, tangent);
        // The pull divides by the set radius, not the distance: an angular velocity of 2 at
        // distance 3 with a radius of 6 gives a speed of 6 and a pull of 6.
        particle.acceleration =
            alongAxis(particle.acceleration) + tangent * missingSpeed + inward * (Square(speed) / radius);
    }
}

} // namespace Velk
