/*
 * Gives all the particles one size, taken from the controller's scale at this update.
 */
#include "game/particles/affectors/ParticleAffector_LinearBoundedInflate.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"
#include "game/particles/ParticleSimulationController.h"

namespace Velk
{

void ParticleAffector_LinearBoundedInflate::DescribeKindFields(Fields& fields)
{
    fields("MinWidth", minWidth);
    fields("MaxWidth", maxWidth);
    fields("MinHeight", minHeight);
    fields("MaxHeight", maxHeight);
}

void ParticleAffector_LinearBoundedInflate::AffectParticles(std::span<Particle> particles, const Context& context) const
{
    // Neither age nor the length of the update counts, and any earlier size is replaced. With
    // bounds of 2 and 6, a scale of 0.25 gives 3.
    const float scale = context.controller.GetScale();
    const float width = Lerp(minWidth, maxWidth, scale);
    const float height = Lerp(minHeight, maxHeight, scale);
    for (Particle& particle : particles)
    {
        particle.width = width;
        particle.height = height;
    }
}

} // namespace Velk
