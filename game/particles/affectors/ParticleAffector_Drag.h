#pragma once

#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Slows particles by the square of their speed.
class ParticleAffector_Drag final : public CopyableParticleAffector<ParticleAffector_Drag>
{
public:
    ParticleAffector_Drag() : CopyableParticleAffector(Kind::Drag) {}

    float dragCoefficient = 1.0f;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
