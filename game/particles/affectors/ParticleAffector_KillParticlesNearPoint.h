#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Ends the particles that come within a distance of a point.
class ParticleAffector_KillParticlesNearPoint final
    : public CopyableParticleAffector<ParticleAffector_KillParticlesNearPoint>
{
public:
    ParticleAffector_KillParticlesNearPoint() : CopyableParticleAffector(Kind::KillParticlesNearPoint) {}

    Vector3 point;
    float distance = 1.0f;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
