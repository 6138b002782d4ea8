/*
 * Marks particles inside a sphere as killed, without taking them out of the span.
 */
#include "game/particles/affectors/ParticleAffector_KillParticlesNearPoint.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleAffector_KillParticlesNearPoint::DescribeKindFields(Fields& fields)
{
    fields("Point", point);
    fields("Distance", distance);
}

void ParticleAffector_KillParticlesNearPoint::AffectParticles(std::span<Particle> particles,
                                                              const Context& context) const
{
    // Only turned, not moved, because Locate already measures from the basis position. The
    // comparison below is strict, so a distance of 0 kills nothing.
    const Vector3 center = point * context.basis.rotation;
    for (Particle& particle : particles)
    {
        if ((center - context.Locate(particle.position)).GetLength() < distance)
            particle.isKilled = true;
    }
}

} // namespace Velk
