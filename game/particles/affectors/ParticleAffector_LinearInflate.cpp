/*
 * Adds to the size that each particle already has, so the result builds up over the updates.
 */
#include "game/particles/affectors/ParticleAffector_LinearInflate.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleAffector_LinearInflate::DescribeKindFields(Fields& fields)
{
    fields("WidthInflateRate", widthInflateRate);
    fields("HeightInflateRate", heightInflateRate);
}

void ParticleAffector_LinearInflate::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    const float addedWidth = widthInflateRate * context.deltaTime;
    const float addedHeight = heightInflateRate * context.deltaTime;
    for (Particle& particle : particles)
    {
        // A negative rate shrinks, and the size stops at 0: a width of 0.3 at a rate of -2 over
        // 0.25 seconds would otherwise become -0.2.
        particle.width = Max(particle.width + addedWidth, 0.0f);
        particle.height = Max(particle.height + addedHeight, 0.0f);
    }
}

} // namespace Velk
