#pragma once

#include "engine/foundation/math/Scalar.h"
#include "game/particles/emitters/ParticleEmitter.h"

#include <cstdint>

namespace Velk
{

/// Shoots particles from one point into a cone about its forward axis.
class ParticleEmitter_Point final : public ParticleEmitter
{
public:
    explicit ParticleEmitter_Point(ParticleSimulationDefinition& owner) : ParticleEmitter(Kind::Point, owner) {}

    float angleVariance = pi; ///< Half the angle of the cone.

private:
    void DescribeKindFields(Fields& fields) override;
    void CopyKindFields(const ParticleEmitter& other) override;
    void InitParticleKind(Particle& particle, const GalaxyBasis& basis, std::int64_t emittedIndex,
                          RandomStream& random) const override;
};

} // namespace Velk
