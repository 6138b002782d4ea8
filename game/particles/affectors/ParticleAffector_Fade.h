#pragma once

#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Brings particles up to the emitter's alpha after their birth, and down from it before their death.
class ParticleAffector_Fade final : public CopyableParticleAffector<ParticleAffector_Fade>
{
public:
    ParticleAffector_Fade() : CopyableParticleAffector(Kind::Fade) {}

    bool doFadeOut = true;
    float fadeOutTime = 1.0f;
    bool doFadeIn = false;
    float fadeInTime = 1.0f;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
