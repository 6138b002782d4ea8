#pragma once

#include "engine/foundation/math/Color.h"
#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Blends the colour from one to another and back as a particle ages.
class ParticleAffector_ColorOscillator final : public CopyableParticleAffector<ParticleAffector_ColorOscillator>
{
public:
    ParticleAffector_ColorOscillator() : CopyableParticleAffector(Kind::ColorOscillator) {}

    float transitionPeriod = 1.0f; ///< Seconds for one way.
    Color startColor;
    float startAlpha = 1.0f; ///< A share of the emitter's alpha. That of the colour is not used.
    Color endColor;
    float endAlpha = 1.0f;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
