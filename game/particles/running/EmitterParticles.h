#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/particles/emitters/ParticleEmitter.h"
#include "game/particles/running/ParticlePool.h"

#include <cstdint>
#include <span>

namespace Velk
{

class ParticleSimulation;

/// The state of one emitter in one simulation: its living particles, and how far its emitting has got.
class EmitterParticles
{
public:
    EmitterParticles(const ParticleEmitter& emitter, const ParticleSimulation& simulation, ParticlePool& pool)
        : emitter(emitter), simulation(simulation), block(pool)
    {}

    const ParticleEmitter& GetEmitter() const { return emitter; }
    const ParticleSimulation& GetSimulation() const { return simulation; }
    std::int64_t GetEmittedCount() const { return progress.emittedCount; }

    /// The oldest first. Valid until the next update of any simulation.
    std::span<Particle> GetParticles() { return block.GetParticles(); }
    std::span<const Particle> GetParticles() const { return block.GetParticles(); }

    /// Creates the particles that are due, as far as the pool has room.
    void Emit(float deltaTime, const GalaxyBasis& simulationBasis);

    /// Plays the texture animation on the particles, by one frame at the most.
    void Animate(float deltaTime);

    /// Ages and moves the particles, and removes the dead.
    void Advance(float deltaTime);

private:
    void AdvanceInterval(float deltaTime);

    const ParticleEmitter& emitter;
    const ParticleSimulation& simulation;
    ParticlePool::Block block;
    ParticleEmitter::Progress progress;
    bool isWaiting = false;    ///< Between two intervals of emitting.
    float intervalTime = 0.0f; ///< Seconds since that last changed.
    float framesDue = 0.0f;
};

} // namespace Velk
