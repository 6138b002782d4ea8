/*
 * Pushes each particle towards the point from wherever it is now.
 */
#include "game/particles/affectors/ParticleAffector_LinearForceToPoint.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"
#include "game/particles/ParticleSimulationController.h"

namespace Velk
{

void ParticleAffector_LinearForceToPoint::DescribeKindFields(Fields& fields)
{
    fields("MinForce", minForce);
    fields("MaxForce", maxForce);
    fields("Point", point);
}

void ParticleAffector_LinearForceToPoint::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    // The same for all the particles: the direction below is normalized, so the pull neither grows
    // nor weakens with distance. Only the direction has to be found for each one.
    const float force = Lerp(minForce, maxForce, context.controller.GetScale()) * context.deltaTime;
    for (Particle& particle : particles)
        particle.Push((point - context.Locate(particle.position)).GetNormalized(), force);
}

} // namespace Velk
