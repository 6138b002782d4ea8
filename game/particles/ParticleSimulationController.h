#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"

#include <optional>

namespace Velk
{

class ParticleAffector;
class ParticleSimulation;
class PipelineEffect;

/// The owner's side of a running simulation: it tells where the simulation is, how strong it is and when it must end.
/// It drives one simulation at a time, which it takes with it when it is destroyed. No answer may destroy a simulation.
class ParticleSimulationController
{
public:
    ParticleSimulationController() = default;
    ParticleSimulationController(const ParticleSimulationController&) = delete;
    ParticleSimulationController& operator=(const ParticleSimulationController&) = delete;
    virtual ~ParticleSimulationController();

    /// Null while none runs.
    ParticleSimulation* GetSimulation() const { return simulation; }

    /// The simulation's frame in the galaxy, asked for each update and each drawing. Without one the simulation grows
    /// older, but its particles stand still.
    virtual std::optional<GalaxyBasis> GetBasis() = 0;

    // Affectors of the owner's, which act after those of the definition.
    virtual int GetExposedAffectorCount() const { return 0; }
    virtual ParticleAffector* GetExposedAffector(int /*index*/) { return nullptr; }

    /// Asked after each update.
    virtual bool ShouldEnd() { return false; }

    /// Picks between the minimum (0) and the maximum (1) of the affectors that have both.
    virtual float GetScale() const { return 1.0f; }

    /// Before a mesh particle is drawn at the basis with the ship effect: gives the effect the owner's light and
    /// colours.
    virtual void SetObjectConstants(PipelineEffect&, const GalaxyBasis&) {}

    /// The next simulation attaches the exposed affectors to all its emitters, and clears this.
    bool needsAffectorSetup = true;

private:
    friend class ParticleSimulation;

    ParticleSimulation* simulation = nullptr;
};

} // namespace Velk
