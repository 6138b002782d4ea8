/*
 * Sets each particle's colour from its age alone, replacing whatever colour it had before.
 */
#include "game/particles/affectors/ParticleAffector_ColorOscillator.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"
#include "game/particles/affectors/Oscillation.h"

namespace Velk
{

void ParticleAffector_ColorOscillator::DescribeKindFields(Fields& fields)
{
    fields("TransitionPeriod", transitionPeriod);
    fields("StartColor", startColor);
    fields("StartAlpha", startAlpha);
    fields("EndColor", endColor);
    fields("EndAlpha", endAlpha);
}

void ParticleAffector_ColorOscillator::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    // GetOscillation divides by the period.
    if (transitionPeriod == 0.0f)
        return;

    // The ends are the same for all the particles, so they are worked out once. With a period of
    // 2, a particle aged 3 is halfway back to the start.
    const Color start = startColor.WithAlpha(startAlpha * context.emitterAlpha);
    const Color end = endColor.WithAlpha(endAlpha * context.emitterAlpha);
    for (Particle& particle : particles)
        particle.color = Color::Lerp(start, end, GetOscillation(particle.age, transitionPeriod));
}

} // namespace Velk
