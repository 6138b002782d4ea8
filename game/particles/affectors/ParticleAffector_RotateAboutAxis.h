#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

/// Steers particles into circles about a line, whatever their mass.
/// Of what earlier affectors have added to their acceleration, only the part along the line is kept.
class ParticleAffector_RotateAboutAxis final : public CopyableParticleAffector<ParticleAffector_RotateAboutAxis>
{
public:
    ParticleAffector_RotateAboutAxis() : CopyableParticleAffector(Kind::RotateAboutAxis) {}

    float angularVelocity = 1.0f; ///< Radians per second.
    float radius = 1.0f;
    Vector3 axisOfRotation = Vector3::UnitX();
    Vector3 axisOrigin;

private:
    void DescribeKindFields(Fields& fields) override;
    void AffectParticles(std::span<Particle> particles, const Context& context) const override;
};

} // namespace Velk
