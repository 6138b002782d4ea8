/*
 * Sets each particle's size from its age alone, so the length of the update does not matter and
 * earlier sizes are replaced.
 */
#include "game/particles/affectors/ParticleAffector_SizeOscillator.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"
#include "game/particles/affectors/Oscillation.h"

namespace Velk
{

void ParticleAffector_SizeOscillator::DescribeKindFields(Fields& fields)
{
    fields("TransitionPeriod", transitionPeriod);
    fields("BeginSizeX", beginSizeX);
    fields("BeginSizeY", beginSizeY);
    fields("EndSizeX", endSizeX);
    fields("EndSizeY", endSizeY);
}

void ParticleAffector_SizeOscillator::AffectParticles(std::span<Particle> particles, const Context&) const
{
    // A period of 0 would be divided by in GetOscillation.
    if (transitionPeriod == 0.0f)
        return;

    for (Particle& particle : particles)
    {
        // With a period of 2, an age of 5 is half a period into the second round trip, so sizes of
        // 1 and 3 blend to 2.
        const float blend = GetOscillation(particle.age, transitionPeriod);
        particle.width = Lerp(beginSizeX, endSizeX, blend);
        particle.height = Lerp(beginSizeY, endSizeY, blend);
    }
}

} // namespace Velk
