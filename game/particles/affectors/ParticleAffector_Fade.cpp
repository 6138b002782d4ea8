/*
 * Sets alpha from a particle's age or the time it has left, and leaves it untouched between the
 * two fades.
 */
#include "game/particles/affectors/ParticleAffector_Fade.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleAffector_Fade::DescribeKindFields(Fields& fields)
{
    fields("DoFadeOut", doFadeOut);
    fields("FadeOutTime", fadeOutTime);
    fields("DoFadeIn", doFadeIn);
    fields("FadeInTime", fadeInTime);
}

void ParticleAffector_Fade::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    const bool fadesIn = doFadeIn && fadeInTime > 0.0f;
    const bool fadesOut = doFadeOut && fadeOutTime >= 0.0f;
    for (Particle& particle : particles)
    {
        const float timeLeft = particle.lifeTime - particle.age;
        // Fading out wins where the fades overlap. With an emitter alpha of 0.8, a fade of 2
        // seconds and 0.5 left, alpha is 0.2. A fade time of 0 gives full alpha instead of
        // dividing by zero.
        if (fadesOut && timeLeft <= fadeOutTime)
            particle.color.alpha = context.emitterAlpha * (fadeOutTime > 0.0f ? timeLeft / fadeOutTime : 1.0f);
        else if (fadesIn && particle.age <= fadeInTime)
            particle.color.alpha = context.emitterAlpha * (particle.age / fadeInTime);
    }
}

} // namespace Velk
