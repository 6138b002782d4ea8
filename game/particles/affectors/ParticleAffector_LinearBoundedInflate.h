/*
 * Declares an affector whose four bounds are plain values, copied whole by CopyFrom from another
 * of its kind.
 */
#pragma once

#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Sizes particles between two bounds by the controller's scale.
class ParticleAffector_LinearBoundedInflate final
    : public CopyableParticleAffector<ParticleAffector_LinearBoundedInflate>
{
public:
    ParticleAffector_LinearBoundedInflate() : CopyableParticleAffector(Kind::LinearBoundedInflate) {}

    // While all four bounds keep their defaults, particles are given a size of zero.
    float minWidth = 0.0f;
    float maxWidth = 0.0f;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
