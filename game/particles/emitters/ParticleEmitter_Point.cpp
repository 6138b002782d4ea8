/*
 * Starts particles at the emitter's own position and sends them off along a random direction
 * within a cone.
 */
#include "game/particles/emitters/ParticleEmitter_Point.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleEmitter_Point::DescribeKindFields(Fields& fields)
{
    fields("AngleVariance", angleVariance);
}

void ParticleEmitter_Point::CopyKindFields(const ParticleEmitter& other)
{
    // CopyFrom has checked that the kinds match, which this cast needs.
    angleVariance = static_cast<const ParticleEmitter_Point&>(other).angleVariance;
}

void ParticleEmitter_Point::InitParticleKind(Particle& particle, const GalaxyBasis& basis, std::int64_t,
                                             RandomStream& random) const
{
    particle.position = basis.position;
    // Drawn before the velocity, which runs along its forward axis. A half angle of pi allows any
    // direction.
    particle.orientation = random.RandomOrientationInCone(basis.rotation, angleVariance);
    particle.velocity = particle.orientation.forward * DrawStartSpeed(random);
}

} // namespace Velk
