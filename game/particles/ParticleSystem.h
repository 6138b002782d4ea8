#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/Pool.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/text/StringView.h"
#include "game/particles/ParticleDefinitionCache.h"
#include "game/particles/ParticleStats.h"
#include "game/particles/running/ParticlePool.h"
#include "game/particles/running/ParticleRenderer.h"

#include <cstdint>
#include <span>

namespace Velk
{

class ParticleSimulation;
class ParticleSimulationController;
class ParticleSimulationDefinition;
class ParticleSimulationDefinitionRef;

/// Runs and draws all particle simulations, from pools of a fixed size, and keeps the definitions that they come from.
/// Particles are only seen, so nothing here has to agree between peers.
class ParticleSystem final : public GlobalSystem<ParticleSystem>
{
public:
    ParticleSystem();
    ~ParticleSystem();

    /// Sizes the pools by the user's settings. Until then, and after Shutdown, no simulation can be created.
    void Initialize();
    void Shutdown();

    // Definitions. Reloading or releasing one ends its simulations.

    /// Null, after a report, when there is no such file.
    ParticleSimulationDefinition* FindOrLoadDefinition(StringView name) { return definitions.FindOrLoad(name); }
    void ReloadDefinition(StringView path);
    void ReleaseAllDefinitions();
    void SetFileWatcher(ParticleFileWatcher* watcher) { definitions.SetFileWatcher(watcher); }
    const ParticleDefinitionCache& GetDefinitions() const { return definitions; }

    // Simulations. A new one replaces any that the controller has; the controller tells whether one runs.

    void CreateSimulation(const ParticleSimulationDefinitionRef& reference, ParticleSimulationController& controller);

    /// The definition must stay as it is while the simulation runs.
    void CreateSimulationFromDefinition(ParticleSimulationDefinition& definition,
                                        ParticleSimulationController& controller);
    void DestroySimulationOf(const ParticleSimulationController& controller);
    void DestroyAllSimulations();

    /// In no lasting order.
    std::span<const Pool::Pointer<ParticleSimulation>> GetSimulations() const { return simulations; }

    // The frame.

    /// Game time for the next UpdateAll, which simulates all that has gathered as one step.
    void AddPendingTime(float seconds) { pendingTime += seconds; }
    void UpdateAll();

    /// Draws in the space around the camera, with the view and projection that Prim3D has been given.
    void RenderAll(const GalaxyBasis& camera);

    // For developers.

    ParticleStats& GetStats() { return stats; }
    const ParticlePool& GetParticlePool() const { return particlePool; }
    const Pool& GetSimulationPool() const { return simulationPool; }

    /// Simulations that were wanted while their pool was full.
    std::int64_t GetSimulationFailureCount() const { return simulationFailureCount; }

private:
    void UpdateSimulations(float deltaTime);

    /// The last one takes its place.
    void DestroySimulationAt(int index);

    ParticleDefinitionCache definitions;
    ParticlePool particlePool;
    Pool simulationPool;
    DynamicVector<Pool::Pointer<ParticleSimulation>> simulations;
    ParticleRenderer renderer;
    ParticleStats stats;
    float pendingTime = 0.0f;
    std::int64_t simulationFailureCount = 0;
};

} // namespace Velk
