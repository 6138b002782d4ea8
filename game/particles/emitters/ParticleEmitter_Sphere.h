#pragma once

#include "engine/foundation/math/Scalar.h"
#include "game/particles/emitters/ParticleEmitter.h"

#include <cstdint>

namespace Velk
{

/// Places particles on an ellipsoid, whose poles lie on its forward axis.
class ParticleEmitter_Sphere final : public ParticleEmitter
{
public:
    struct Shape
    {
        Vector3 minRadii = {10.0f, 10.0f, 10.0f};
        Vector3 maxRadii = {10.0f, 10.0f, 10.0f};
        float azimuthalSpeed = 0.0f; ///< Round the axis.
        float polarSpeed = 0.0f;     ///< From the forward pole to the other.
        bool scaleStartSpeedsByRadius = false;
    };

    explicit ParticleEmitter_Sphere(ParticleSimulationDefinition& owner) : ParticleEmitter(Kind::Sphere, owner) {}

    Shape shape;

    // The patch that is used; CopyFrom leaves it alone. Latitude counts from the forward pole.
    float latitudeStart = 0.0f;
    float latitudeStop = pi;
    float longitudeStart = 0.0f;
    float longitudeStop = twoPi;

private:
    void DescribeKindFields(Fields& fields) override;
    void CopyKindFields(const ParticleEmitter& other) override;
    void InitParticleKind(Particle& particle, const GalaxyBasis& basis, std::int64_t emittedIndex,
                          RandomStream& random) const override;

    Vector3 DrawRadii(RandomStream& random) const;
};

} // namespace Velk
