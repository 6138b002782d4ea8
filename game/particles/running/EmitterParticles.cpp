/*
 * Carries one emitter's particles through a simulation step. ParticleSimulation calls Emit first,
 * then Animate, then Advance, so a new particle is already animated, aged and moved in the step
 * that creates it. All three work on the same pool block, and only Emit makes it grow. The
 * interval state decides whether Emit may add anything.
 */
#include "game/particles/running/EmitterParticles.h"

#include "engine/foundation/math/RandomStreams.h"
#include "game/particles/running/ParticleSimulation.h"

namespace Velk
{

void EmitterParticles::Emit(float deltaTime, const GalaxyBasis& simulationBasis)
{
    const float time = simulation.GetTime();
    if (emitter.settings.hasEmitIntervals && emitter.settings.startTime < time)
        AdvanceInterval(deltaTime);
    // The interval clock above runs on even while the emitter is disabled.
    if (!emitter.settings.isEnabled || isWaiting)
        return;

    // A full pool returns fewer particles than the count asks for, and only those are initialised.
    const int count = emitter.GetSpawnCount(progress.emittedCount, deltaTime, time, simulation.GetEmitLimit());
    for (Particle& particle : block.Grow(count))
        emitter.InitParticle(particle, progress, simulationBasis);
}

void EmitterParticles::Animate(float deltaTime)
{
    const float framesPerSecond = emitter.settings.textureAnimationOnParticleFPS;
    if (framesPerSecond <= 0.0f || !emitter.IsAnimated())
        return;

    // At 30 frames per second and steps of 0.02 s this adds 0.6 a step: the second step reaches
    // 1.2, plays one frame and carries 0.2 over.
    framesDue += framesPerSecond * deltaTime;
    if (framesDue <= 1.0f)
        return;

    framesDue -= 1.0f;
    RandomStream& random = RandomStreams::Get().presentation;
    for (Particle& particle : GetParticles())
    {
        particle.animationFrame = emitter.GetNextFrame(particle.animationFrame, random);
        particle.shownFrame = particle.animationFrame;
    }
}

void EmitterParticles::Advance(float deltaTime)
{
    for (Particle& particle : GetParticles())
    {
        particle.age += deltaTime;
        IntegrateParticle(particle, deltaTime);
    }
    block.RemoveDead();
}

void EmitterParticles::AdvanceInterval(float deltaTime)
{
    const ParticleEmitterSettings& settings = emitter.settings;
    intervalTime += deltaTime;
    // One step switches at most once, and the time beyond the limit is dropped, not carried into
    // the next phase.
    if (intervalTime > (isWaiting ? settings.emitIntervalWaitDuration : settings.emitIntervalRunDuration))
    {
        isWaiting = !isWaiting;
        intervalTime = 0.0f;
    }
}

} // namespace Velk
