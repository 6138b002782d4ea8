/*
 * Works out one force and one direction for the update and pushes all the particles with them.
 */
#include "game/particles/affectors/ParticleAffector_LinearForceInDirection.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"
#include "game/particles/ParticleSimulationController.h"

namespace Velk
{

void ParticleAffector_LinearForceInDirection::DescribeKindFields(Fields& fields)
{
    fields("MinForce", minForce);
    fields("MaxForce", maxForce);
    fields("Direction", direction);
}

void ParticleAffector_LinearForceInDirection::AffectParticles(std::span<Particle> particles,
                                                              const Context& context) const
{
    // With bounds of 1 and 5, a scale of 0.5 and an update of 0.1 seconds, this is 0.3.
    const float force = Lerp(minForce, maxForce, context.controller.GetScale()) * context.deltaTime;
    // For attached particles the basis is the identity, which leaves the direction as it is.
    const Vector3 turnedDirection = direction * context.basis.rotation;
    for (Particle& particle : particles)
        particle.Push(turnedDirection, force);
}

} // namespace Velk
