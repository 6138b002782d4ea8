/*
 * Places particles on an ellipse in the emitter's XY plane and gives them radial, tangential and
 * normal speeds. Position and velocity are built in the emitter's frame, where Z is forward, and
 * turned by the basis at the end. The angle is random or follows from the particle's index, so
 * successive particles can walk round the ring without any stored state.
 */
#include "game/particles/emitters/ParticleEmitter_Ring.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/records/Fields.h"
#include "game/particles/Particle.h"

namespace Velk
{

void ParticleEmitter_Ring::DescribeKindFields(Fields& fields)
{
    fields("RingRadiusXMin", shape.radiusXMin);
    fields("RingRadiusXMax", shape.radiusXMax);
    fields("RingRadiusYMin", shape.radiusYMin);
    fields("RingRadiusYMax", shape.radiusYMax);
    fields("ParticleMaxStartSpeedTangential", shape.tangentialSpeed);
    fields("ParticleMaxStartSpeedRingNormal", shape.normalSpeed);
    fields("ScaleStartSpeedsByRadius", shape.scaleStartSpeedsByRadius);
    fields("SpawnAngleStart", shape.spawnAngleStart);
    fields("SpawnAngleStop", shape.spawnAngleStop);
    fields("minSpawnHeight", shape.minSpawnHeight);
    fields("maxSpawnHeight", shape.maxSpawnHeight);
    fields("spawnDirectionIsParallelToPlane", shape.spawnDirectionIsParallelToPlane);
    fields("isSpawnAngleRandom", shape.isSpawnAngleRandom);
    fields("nonRandomSpawnLoopEmittedParticleCount", shape.particlesPerLoop);
}

void ParticleEmitter_Ring::CopyKindFields(const ParticleEmitter& other)
{
    shape = static_cast<const ParticleEmitter_Ring&>(other).shape;
}

void ParticleEmitter_Ring::InitParticleKind(Particle& particle, const GalaxyBasis& basis, std::int64_t emittedIndex,
                                            RandomStream& random) const
{
    // The two radii are drawn apart, so with ranges of 5 to 10 a single particle may lie on an
    // ellipse of 5 by 10.
    const float radiusX = random.GetFloatInRange(shape.radiusXMin, shape.radiusXMax);
    const float radiusY = random.GetFloatInRange(shape.radiusYMin, shape.radiusYMax);
    const float angle = GetSpawnAngle(emittedIndex, random);
    const float height = random.GetFloatInRange(shape.minSpawnHeight, shape.maxSpawnHeight);
    const float radialSpeed = DrawStartSpeed(random);

    const float cosine = Cos(angle);
    const float sine = Sin(angle);
    // With unequal radii the angle is not the direction seen from the centre: radii 10 and 5 at
    // pi/4 give (7.07, 3.54), about 27 degrees.
    const Vector3 offset = {cosine * radiusX, sine * radiusY, 0.0f};
    const Vector3 outward = offset.GetNormalized();
    // Taken from the unit circle, so its length is 1 whatever the radii are.
    const Vector3 tangent = {-sine, cosine, 0.0f};

    Vector3 velocity = outward * radialSpeed + Vector3::UnitZ() * shape.normalSpeed + tangent * shape.tangentialSpeed;
    // Scales the normal and tangential speeds as well as the radial one. At angle 0, a drawn X
    // radius of 5 out of 10 halves the velocity.
    if (shape.scaleStartSpeedsByRadius)
        velocity *= GetRadiusShare(offset, {cosine * shape.radiusXMax, sine * shape.radiusYMax, 0.0f});

    // Height is added apart from the offset, so it affects neither the outward direction nor the
    // radius share.
    particle.position = basis.position.Add(offset * basis.rotation).Add(basis.rotation.forward * height);
    particle.velocity = velocity * basis.rotation;
    // FaceTravel applies the rotation itself, so it gets the velocity in the emitter's frame;
    // particle.velocity would be turned twice.
    particle.orientation =
        shape.spawnDirectionIsParallelToPlane ? FaceTravel(velocity, outward, basis.rotation) : basis.rotation;
}

float ParticleEmitter_Ring::GetSpawnAngle(std::int64_t emittedIndex, RandomStream& random) const
{
    if (shape.isSpawnAngleRandom)
        return random.GetFloatInRange(shape.spawnAngleStart, shape.spawnAngleStop);
    // Also keeps the modulo and the division below from a divisor of 0.
    if (shape.particlesPerLoop <= 0)
        return shape.spawnAngleStart;

    // With 4 per loop from 0 to 2 pi, indices 0 to 3 give 0, pi/2, pi and 3 pi/2, and index 4
    // gives 0 again. The stop angle is not reached, so a full circle does not use one spot twice
    // in a loop.
    const float shareOfLoop = float(emittedIndex % shape.particlesPerLoop) / float(shape.particlesPerLoop);
    return Lerp(shape.spawnAngleStart, shape.spawnAngleStop, shareOfLoop);
}

} // namespace Velk
