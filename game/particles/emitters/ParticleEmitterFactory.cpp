/*
 * Turns a kind into a new emitter of the class that implements it, owned by the caller and tied to
 * the given definition.
 */
#include "game/particles/emitters/ParticleEmitterFactory.h"

#include "game/particles/emitters/ParticleEmitter_Point.h"
#include "game/particles/emitters/ParticleEmitter_Ring.h"
#include "game/particles/emitters/ParticleEmitter_Sphere.h"

namespace Velk
{

std::unique_ptr<ParticleEmitter> MakeParticleEmitter(ParticleEmitter::Kind kind, ParticleSimulationDefinition& owner)
{
    switch (kind)
    {
    case ParticleEmitter::Kind::Point:
        return std::make_unique<ParticleEmitter_Point>(owner);
    case ParticleEmitter::Kind::Sphere:
        return std::make_unique<ParticleEmitter_Sphere>(owner);
    case ParticleEmitter::Kind::Ring:
        return std::make_unique<ParticleEmitter_Ring>(owner);
    // Invalid, Count and MeshSurface end up here, so callers must check for null.
    default:
        return nullptr;
    }
}

} // namespace Velk
