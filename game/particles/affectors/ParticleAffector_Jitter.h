#pragma once

#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Pushes particles in a new random direction at each update.
class ParticleAffector_Jitter final : public CopyableParticleAffector<ParticleAffector_Jitter>
{
public:
    ParticleAffector_Jitter() : CopyableParticleAffector(Kind::Jitter) {}

    float jitterForce = 0.0f;
    bool useCommonForce = false; ///< All of an emitter's particles are pushed the same way.

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
