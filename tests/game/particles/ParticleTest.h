#pragma once

#include "game/particles/ParticleSimulationController.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/ParticleSystem.h"
#include "game/particles/running/ParticleSimulation.h"
#include "tests/support/DrawingTest.h"

#include <optional>
#include <span>

namespace Velk
{

/// A quarter turn about z: right becomes y, and up becomes -x.
constexpr Matrix33 quarterTurn = {.right = {0, 1, 0}, .up = {-1, 0, 0}};

/// Answers what a test tells it to.
struct TestController : ParticleSimulationController
{
    std::optional<GalaxyBasis> GetBasis() override { return basis; }
    int GetExposedAffectorCount() const override { return exposedAffector ? 1 : 0; }
    ParticleAffector* GetExposedAffector(int) override { return exposedAffector; }
    bool ShouldEnd() override { return shouldEnd; }
    float GetScale() const override { return scale; }
    void SetObjectConstants(PipelineEffect&, const GalaxyBasis&) override { ++objectConstantsCount; }

    std::optional<GalaxyBasis> basis = GalaxyBasis();
    ParticleAffector* exposedAffector = nullptr;
    bool shouldEnd = false;
    float scale = 1.0f;
    int objectConstantsCount = 0;
};

/// A started particle system, and a definition for the test to fill in and run.
class ParticleTest : public DrawingTest
{
protected:
    ParticleTest() { particleSystem.Initialize(); }

    /// One that creates so many particles in its first update, and no more.
    template<class Emitter>
    Emitter& AddBurst(int count = 1)
    {
        auto& emitter = static_cast<Emitter&>(*definition.CreateEmitter(Emitter(definition).GetKind()));
        emitter.settings.emitRate = 1e9f;
        emitter.settings.hasInfiniteEmitCount = false;
        emitter.settings.maxEmitCount = count;
        emitter.settings.pipelineEffectId = PipelineEffectId::ParticleAdditive;
        return emitter;
    }

    /// Writes a texture "Flames" and an animation "Flames.texanim" of four frames side by side.
    void WriteAnimation()
    {
        WriteTexture("Flames", {64, 16});
        WriteWholeFile(workingFolder / "TextureAnimations/Flames.texanim",
                       "TXT\ntextureFileName \"Flames\"\nnumFrames 4\nnumFramesPerRow 4\n"
                       "startTopLeft [ 0 , 0 ]\nframeSize [ 16 , 16 ]\nframeStride [ 16 , 16 ]\n");
    }

    /// Starts the definition afresh.
    void Start()
    {
        for (const auto& emitter : definition.GetEmitters())
            emitter->LoadResources();
        particleSystem.CreateSimulationFromDefinition(definition, controller);
    }

    void Step(float seconds = 0.25f)
    {
        particleSystem.AddPendingTime(seconds);
        particleSystem.UpdateAll();
    }

    /// Starts afresh, and takes a step too short for anything to move.
    std::span<const Particle> Spawn()
    {
        Start();
        Step(1e-7f);
        return GetParticles();
    }

    /// Of the first emitter.
    const EmitterParticles& GetGroup() const { return controller.GetSimulation()->GetGroups().Front(); }
    std::span<const Particle> GetParticles() const { return GetGroup().GetParticles(); }

    void PlaceController(const Vector3& position, const Matrix33& rotation = {})
    {
        controller.basis->position = GalaxyPosition().Add(position);
        controller.basis->rotation = rotation;
    }

    ParticleSystem& particleSystem = ParticleSystem::Get();
    ParticleSimulationDefinition definition;
    TestController controller;
};

} // namespace Velk
