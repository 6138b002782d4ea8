/*
 * Gives each particle a push of equal strength, along either a shared random direction or one of
 * its own.
 */
#include "game/particles/affectors/ParticleAffector_Jitter.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleAffector_Jitter::DescribeKindFields(Fields& fields)
{
    fields("JitterForce", jitterForce);
    fields("UseCommonForce", useCommonForce);
}

void ParticleAffector_Jitter::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    RandomStream& random = RandomStreams::Get().presentation;
    const float force = jitterForce * context.deltaTime;
    // Drawn once per call, before the loop, so that the whole span shares it. Otherwise the stream
    // is drawn from once for each particle.
    const Vector3 commonDirection = useCommonForce ? random.GetUnitVector() : Vector3();
    for (Particle& particle : particles)
        particle.Push(useCommonForce ? commonDirection : random.GetUnitVector(), force);
}

} // namespace Velk
