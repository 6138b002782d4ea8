#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"

#include <optional>

namespace Velk
{

/// The owner's side of a running simulation: it tells where the simulation is and how strong it is.
class ParticleSimulationController
{
public:
    virtual ~ParticleSimulationController() = default;

    /// The simulation's frame in the galaxy.
    virtual std::optional<GalaxyBasis> GetBasis() = 0;

    /// Picks between the minimum (0) and the maximum (1) of the affectors that have both.
    virtual float GetScale() const { return 1.0f; }
};

} // namespace Velk
