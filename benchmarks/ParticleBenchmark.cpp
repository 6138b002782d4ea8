// A busy battle: 60 simulations of 100 particles each under five affectors. A twentieth of them is replaced each step.

#include "game/particles/ParticleSimulationController.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/session/GameSystems.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

namespace Velk
{
namespace
{

constexpr int simulationCount = 60;
constexpr float stepTime = 0.0625f; // Exact in binary, so that every step creates the same number.
constexpr int stepsPerLife = 20;
constexpr int particlesPerStep = 5;

struct StandingController : ParticleSimulationController
{
    std::optional<GalaxyBasis> GetBasis() override { return GalaxyBasis(); }
};

class Battle
{
public:
    explicit Battle(bool particlesRotate)
    {
        std::filesystem::current_path(folder.GetPath());
        devices.StartGraphics();
        Define(particlesRotate);

        Settings::Get().SetInt(SettingKey::MaxParticleCount, simulationCount * particlesPerStep * (stepsPerLife + 1));
        particles.Initialize();
        for (StandingController& controller : controllers)
            particles.CreateSimulationFromDefinition(definition, controller);

        for (int step = 0; step <= stepsPerLife; ++step)
            Step();
        Draw();
    }

    ~Battle() { std::filesystem::current_path(previousFolder); }

    void Step()
    {
        particles.AddPendingTime(stepTime);
        particles.UpdateAll();
    }

    void Draw()
    {
        devices.graphics.BeginFrame();
        particles.RenderAll(GalaxyBasis());
        devices.graphics.Present();
    }

    void Measure(benchmark::State& state, void (Battle::*operation)())
    {
        const AllocationCounter allocations;
        for ([[maybe_unused]] const auto iteration : state)
            (this->*operation)();

        const double allocationCount = double(allocations.GetCount());
        state.counters["allocations"] = allocationCount;
        state.counters["particles"] = particles.GetParticlePool().GetUsedCount();
    }

private:
    void Define(bool particlesRotate)
    {
        definition.hasInfiniteLifeTime = true;
        ParticleEmitterSettings& emitter = definition.CreateEmitter(ParticleEmitter::Kind::Sphere)->settings;
        emitter.emitRate = particlesPerStep / stepTime;
        emitter.particleLifeTime = stepsPerLife * stepTime;
        emitter.maxStartLinearSpeed = 20.0f;
        emitter.particlesRotate = particlesRotate;
        emitter.maxStartRotation = twoPi;
        emitter.pipelineEffectId = PipelineEffectId::ParticleAdditive;

        using Kind = ParticleAffector::Kind;
        for (Kind kind : {Kind::ColorOscillator, Kind::Fade, Kind::Drag, Kind::Jitter, Kind::LinearForceToPoint})
            definition.CreateAffector(kind)->SetAffectsEmitter(0, true);
    }

    std::filesystem::path previousFolder = std::filesystem::current_path();
    TemporaryFolder folder;
    GameSystems systems;
    HeadlessDevices devices;
    ParticleSystem& particles = ParticleSystem::Get();
    ParticleSimulationDefinition definition;
    std::array<StandingController, simulationCount> controllers;
};

void StepParticles(benchmark::State& state)
{
    Battle(true).Measure(state, &Battle::Step);
}

void BatchParticles(benchmark::State& state)
{
    Battle(state.range(0) != 0).Measure(state, &Battle::Draw);
}

BENCHMARK(StepParticles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BatchParticles)->ArgName("rotating")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
