#pragma once

#include "game/particles/affectors/ParticleAffector.h"

#include <memory>

namespace Velk
{

/// With its default values; null for a kind that has no class.
std::unique_ptr<ParticleAffector> MakeParticleAffector(ParticleAffector::Kind kind);

} // namespace Velk
