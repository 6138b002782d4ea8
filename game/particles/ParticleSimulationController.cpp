/*
 * Ends a running simulation together with its controller, and leaves the particle system alone
 * otherwise.
 */
#include "game/particles/ParticleSimulationController.h"

#include "game/particles/ParticleSystem.h"

namespace Velk
{

ParticleSimulationController::~ParticleSimulationController()
{
    if (simulation)
        ParticleSystem::Get().DestroySimulationOf(*this);
}

} // namespace Velk
