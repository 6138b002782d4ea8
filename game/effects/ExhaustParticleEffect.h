#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "game/effects/EffectBases.h"

namespace Velk
{

class AttachedEffect;
class Entity;
class EntityEffects;
class ParticleSimulationDefinitionRef;

/// The glow of a ship's engines: a kept-alive particle effect at each of its mesh points named "Exhaust", emitting
/// freely while the ship moves near the camera, a single particle per emitter while it moves far from it, and nothing
/// while it stands still. Only seen.
class ExhaustParticleEffect final : public ReferenceToEffect
{
public:
    static constexpr int maxEngines = 10;

    /// Below this speed, galaxy units per second, the engines do not emit.
    static constexpr float minEmittingSpeed = 1.0f;

    /// Beyond this many of the ship's radii from the camera, each emitter emits one particle.
    static constexpr double farRadii = 50.0;

    explicit ExhaustParticleEffect(Entity& owner) : entity(owner) {}
    ExhaustParticleEffect(const ExhaustParticleEffect&) = delete;
    ExhaustParticleEffect& operator=(const ExhaustParticleEffect&) = delete;
    ~ExhaustParticleEffect() override;

    /// Finds the engine points of the owner's mesh, of which the first ten glow, and what they run.
    void Create(const ParticleSimulationDefinitionRef& newDefinition);

    /// Once a frame while the owner is shown, with its distance from the camera.
    void Update(EntityEffects& effects, float cameraDistance);

    /// When the owner starts to die or is hidden.
    void StopAll();

    /// The tint of every engine's particles.
    void SetColor(const Color& newColor);

    int GetEngineCount() const { return entries.GetCount(); }
    AttachedEffect* GetEffect(int engine) const { return entries[engine].effect; }

    void OnEffectDestroyed(EffectWithReference& effect) override;

private:
    struct Entry
    {
        int pointIndex = -1;
        AttachedEffect* effect = nullptr;
    };

    void EnsureEffects(EntityEffects& effects);

    Entity& entity;
    const ParticleSimulationDefinitionRef* definition = nullptr;
    FixedVector<Entry, maxEngines> entries;
    Color color = {0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Velk
