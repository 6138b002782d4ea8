#pragma once

#include "engine/media/sound/Sound3D.h"
#include "game/entity/EntityInterface.h"

#include <array>

namespace Velk
{

class Entity;
class SoundID;

/// Plays sounds where an entity is, for the local player. The presentation implements it; it places the sound at the
/// entity, keeps one that plays already, and starts one only for an entity that the local player sees and hears.
class EntitySoundPlayer
{
public:
    virtual ~EntitySoundPlayer() = default;

    /// The instance plays the sound with its fade-in.
    virtual void PlayFadingSoundAtEntity(Entity& /*entity*/, const SoundID& /*sound*/, Sound3D& /*instance*/) {}
};

/// The one looping sound that an entity plays while it moves, charges or lives. A change of sound fades the old one out
/// and the new one in.
class IMovingSound
{
public:
    explicit IMovingSound(Entity& owner) : owner(owner) {}
    IMovingSound(const IMovingSound&) = delete;
    IMovingSound& operator=(const IMovingSound&) = delete;
    virtual ~IMovingSound() = default;

    /// The sound the entity should play now; null for none.
    virtual const SoundID* GetMovingSound() const = 0;

    /// Follows GetMovingSound: a sound that was replaced fades out at once, and the current one plays on.
    void UpdateMovingSound(EntitySoundPlayer& player);

    /// Lets both sounds fade out; for an entity that leaves the moving sounds.
    void ReleaseSounds();

    const SoundID* GetCurrentSound() const { return current; }

private:
    Sound3D& GetCurrentInstance() { return instances[currentInstance]; }
    Sound3D& GetPreviousInstance() { return instances[1 - currentInstance]; }
    void FadeOutPrevious();

    Entity& owner;
    const SoundID* current = nullptr;
    const SoundID* previous = nullptr;
    std::array<Sound3D, 2> instances; ///< Of the current and the previous sound, which swap.
    int currentInstance = 0;
};

} // namespace Velk
