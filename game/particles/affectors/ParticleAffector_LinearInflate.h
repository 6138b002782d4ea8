#pragma once

#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Grows or shrinks particles steadily, down to nothing at the least.
class ParticleAffector_LinearInflate final : public CopyableParticleAffector<ParticleAffector_LinearInflate>
{
public:
    ParticleAffector_LinearInflate() : CopyableParticleAffector(Kind::LinearInflate) {}

    float widthInflateRate = 1.0f; ///< Units per second.
    float heightInflateRate = 1.0f;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
