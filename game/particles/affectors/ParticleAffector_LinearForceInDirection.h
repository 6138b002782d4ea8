#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Pushes particles one way, with a force between two bounds by the controller's scale.
class ParticleAffector_LinearForceInDirection final
    : public CopyableParticleAffector<ParticleAffector_LinearForceInDirection>
{
public:
    ParticleAffector_LinearForceInDirection() : CopyableParticleAffector(Kind::LinearForceInDirection) {}

    float minForce = 1.0f;
    float maxForce = 1.0f;
    Vector3 direction = Vector3::UnitX(); ///< Its length multiplies the force.

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
