#pragma once

#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"

namespace Velk
{

class Entity;
class ParticleSimulationDefinition;
class PersistentEffect;
class SoundID;

namespace BuffInstantActionState
{
class BuffReferenceToEffect;
}

/// An effect of a buff's action as it is to be shown: its particles, what they sit on and where, its sound and when
/// it starts.
struct BuffEffectPlacement
{
    const ParticleSimulationDefinition& definition;
    Entity& entity;
    GalaxyPositionOffset offset;
    GalaxyOrientation orientation;
    const SoundID& sound;
    /// Set for an effect that lasts until its owner stops it; the effect tells its owner when it ends of itself.
    BuffInstantActionState::BuffReferenceToEffect* owner = nullptr;
    float startDelay = 0.0f; ///< Seconds.
};

/// The effect system's side of what the actions of buffs show. Nothing behind it changes the simulation; the inert one
/// shows nothing.
class BuffEffectPlayer
{
public:
    virtual ~BuffEffectPlayer() = default;

    /// While effects are off, the actions choose nothing to show.
    virtual bool AreEffectsOn() const { return false; }

    /// The effect made, or null: the effect system may refuse it by its own visibility test.
    virtual PersistentEffect* AddAttachedEffect(const BuffEffectPlacement& /*placement*/) { return nullptr; }

    /// Once, at the entity moved by the offset.
    virtual void PlaySoundAtEntity(const SoundID& /*sound*/, Entity& /*entity*/, const GalaxyPositionOffset& /*offset*/)
    {}
};

} // namespace Velk
