#pragma once

#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Blends the size from one to another and back as a particle ages.
class ParticleAffector_SizeOscillator final : public CopyableParticleAffector<ParticleAffector_SizeOscillator>
{
public:
    ParticleAffector_SizeOscillator() : CopyableParticleAffector(Kind::SizeOscillator) {}

    float transitionPeriod = 1.0f; ///< Seconds for one way.
    float beginSizeX = 1.0f;
    float beginSizeY = 1.0f;
    float endSizeX = 3.0f;
    float endSizeY = 3.0f;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
