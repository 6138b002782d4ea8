/*
 * Carries simulations from creation to drawing and destruction. Each one is made in the pool,
 * listed, and has its emitter groups added to the renderer; DestroySimulationAt undoes these steps
 * and is what the other destroying methods come down to. In a frame, UpdateAll spends the gathered
 * time and drops the simulations whose Update returns false, then RenderAll prepares and draws the
 * rest. Simulations refer to their definitions, so they are ended before those are reloaded or
 * released.
 */
#include "game/particles/ParticleSystem.h"

#include "engine/services/Settings.h"
#include "game/particles/ParticleSimulationController.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/particles/running/ParticleSimulation.h"

#include <algorithm>
#include <utility>

namespace Velk
{
namespace
{

constexpr int minSimulationCapacity = 2000;
constexpr int minParticleCapacity = 6000;

/// Keeps a mistyped setting from asking for more memory than there is.
constexpr int maxCapacity = 1'000'000;

int GetCapacitySetting(SettingKey key, int minCapacity)
{
    // For simulations, a setting of 500 gives 2000, and one of 5,000,000 gives 1,000,000.
    return std::clamp(Settings::Get().GetInt(key), minCapacity, maxCapacity);
}

} // namespace

ParticleSystem::ParticleSystem() : simulationPool(sizeof(ParticleSimulation)), stats(*this) {}

ParticleSystem::~ParticleSystem()
{
    // Members are destroyed in reverse order, so without this the renderer would be gone before
    // the simulations whose groups it was given.
    DestroyAllSimulations();
}

void ParticleSystem::Initialize()
{
    DestroyAllSimulations();
    simulationPool.Init(GetCapacitySetting(SettingKey::MaxParticleSimulationsCount, minSimulationCapacity));
    // With room for a full pool from the start, the list need not grow while simulations are
    // created.
    simulations.Reserve(simulationPool.GetCapacity());
    particlePool.Init(GetCapacitySetting(SettingKey::MaxParticleCount, minParticleCapacity));
}

void ParticleSystem::Shutdown()
{
    DestroyAllSimulations();
    simulationPool.Init(0);
    particlePool.Init(0);
}

void ParticleSystem::ReloadDefinition(StringView path)
{
    // Runs backwards because the last simulation fills the gap. With indices 0 to 4, destroying 2
    // moves 4 into its place, and that one has been checked already.
    for (int index = simulations.GetCount() - 1; index >= 0; --index)
    {
        if (simulations[index]->GetDefinition().GetFilePath() == path)
            DestroySimulationAt(index);
    }
    definitions.Reload(path);
}

void ParticleSystem::ReleaseAllDefinitions()
{
    DestroyAllSimulations();
    definitions.ReleaseAll();
}

void ParticleSystem::CreateSimulation(const ParticleSimulationDefinitionRef& reference,
                                      ParticleSimulationController& controller)
{
    if (ParticleSimulationDefinition* definition = reference.GetDefinition())
        CreateSimulationFromDefinition(*definition, controller);
}

void ParticleSystem::CreateSimulationFromDefinition(ParticleSimulationDefinition& definition,
                                                    ParticleSimulationController& controller)
{
    // Comes before the check for room, so that a controller's old simulation gives up its slot to
    // the new one even when the pool was full.
    DestroySimulationOf(controller);
    if (simulationPool.IsFull())
    {
        ++simulationFailureCount;
        return;
    }

    simulations.PushBack(simulationPool.Make<ParticleSimulation>(definition, controller, particlePool));
    for (const EmitterParticles& group : simulations.Back()->GetGroups())
        renderer.AddEmitterParticles(group);
}

void ParticleSystem::DestroySimulationOf(const ParticleSimulationController& controller)
{
    const ParticleSimulation* running = controller.GetSimulation();
    if (!running)
        return;

    const auto found = std::ranges::find_if(simulations, [&](const auto& entry) { return entry.get() == running; });
    DestroySimulationAt(int(found - simulations.begin()));
}

void ParticleSystem::DestroyAllSimulations()
{
    while (!simulations.IsEmpty())
        DestroySimulationAt(0);
}

void ParticleSystem::UpdateAll()
{
    // The time is set to zero before the step begins, so any added during the step waits for the
    // next call. Without pending time nothing is simulated or counted, yet usage is still
    // recorded.
    if (pendingTime > 0.0f)
        UpdateSimulations(std::exchange(pendingTime, 0.0f));

    for (const auto& simulation : simulations)
        simulation->RecordUsage();
}

void ParticleSystem::RenderAll(const GalaxyBasis& camera)
{
    for (const auto& simulation : simulations)
        simulation->PrepareToRender(camera.position);
    renderer.Render(camera);
}

void ParticleSystem::UpdateSimulations(float deltaTime)
{
    stats.AddUpdate(simulations.GetCount(), particlePool.GetUsedCount());
    for (int index = 0; index < simulations.GetCount();)
    {
        // After a destruction the index stays, because the last simulation has moved there and
        // still needs its update.
        if (simulations[index]->Update(deltaTime))
            ++index;
        else
            DestroySimulationAt(index);
    }
}

void ParticleSystem::DestroySimulationAt(int index)
{
    // The groups belong to the simulation, so the renderer must let go of them before PopBack
    // destroys it.
    for (const EmitterParticles& group : simulations[index]->GetGroups())
        renderer.RemoveEmitterParticles(group);

    std::swap(simulations[index], simulations.Back());
    simulations.PopBack();
}

} // namespace Velk
