#pragma once

#include "game/particles/emitters/ParticleEmitter.h"

#include <memory>

namespace Velk
{

/// With its default values; null for a kind that has no class.
std::unique_ptr<ParticleEmitter> MakeParticleEmitter(ParticleEmitter::Kind kind, ParticleSimulationDefinition& owner);

} // namespace Velk
