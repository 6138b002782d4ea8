#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Pulls particles to a point, with a force between two bounds by the controller's scale.
class ParticleAffector_LinearForceToPoint final : public CopyableParticleAffector<ParticleAffector_LinearForceToPoint>
{
public:
    ParticleAffector_LinearForceToPoint() : CopyableParticleAffector(Kind::LinearForceToPoint) {}

    float minForce = 1.0f;
    float maxForce = 1.0f;
    Vector3 point; ///< It moves with the simulation, but never turns with it.

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
