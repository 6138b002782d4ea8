#pragma once

#include "engine/foundation/math/Scalar.h"
#include "game/particles/emitters/ParticleEmitter.h"

#include <cstdint>

namespace Velk
{

/// Places particles on an ellipse about its forward axis.
class ParticleEmitter_Ring final : public ParticleEmitter
{
public:
    struct Shape
    {
        float radiusXMin = 10.0f;
        float radiusXMax = 10.0f;
        float radiusYMin = 10.0f;
        float radiusYMax = 10.0f;
        float tangentialSpeed = 0.0f;
        float normalSpeed = 0.0f;
        bool scaleStartSpeedsByRadius = false;
        float spawnAngleStart = 0.0f;
        float spawnAngleStop = twoPi;
        float minSpawnHeight = 0.0f;
        float maxSpawnHeight = 0.0f;
        bool spawnDirectionIsParallelToPlane = true; ///< Otherwise particles are turned as the emitter is.
        bool isSpawnAngleRandom = true;
        int particlesPerLoop = 0; ///< When the angle is not random, it advances evenly from start to stop.
    };

    explicit ParticleEmitter_Ring(ParticleSimulationDefinition& owner) : ParticleEmitter(Kind::Ring, owner) {}

    Shape shape;

private:
    void DescribeKindFields(Fields& fields) override;
    void CopyKindFields(const ParticleEmitter& other) override;
    void InitParticleKind(Particle& particle, const GalaxyBasis& basis, std::int64_t emittedIndex,
                          RandomStream& random) const override;

    float GetSpawnAngle(std::int64_t emittedIndex, RandomStream& random) const;
};

} // namespace Velk
