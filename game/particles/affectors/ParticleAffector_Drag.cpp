/*
 * Pushes each particle against its own velocity.
 */
#include "game/particles/affectors/ParticleAffector_Drag.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleAffector_Drag::DescribeKindFields(Fields& fields)
{
    fields("DragCoefficient", dragCoefficient);
}

void ParticleAffector_Drag::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    constexpr float minSpeedSquared = 0.001f;
    if (dragCoefficient <= 0.0f)
        return;

    const float drag = dragCoefficient * context.deltaTime;
    for (Particle& particle : particles)
    {
        const float speedSquared = particle.velocity.GetLengthSquared();
        // The velocity is not normalized, so its length times the speed gives the square: at speed
        // 3 with a drag of 1, the push is 9. Below a speed of about 0.03 particles are left alone.
        if (speedSquared > minSpeedSquared)
            particle.Push(particle.velocity, -drag * Sqrt(speedSquared));
    }
}

} // namespace Velk
