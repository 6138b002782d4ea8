/*
 * Crossfades an entity's looping sound between two instances that swap roles on each change of
 * sound.
 */
#include "game/entity/IMovingSound.h"

#include "engine/media/sound/SoundSystem.h"

namespace Velk
{

void IMovingSound::UpdateMovingSound(EntitySoundPlayer& player)
{
    const SoundID* wanted = GetMovingSound();
    if (wanted != current)
    {
        FadeOutPrevious();
        previous = current;
        current = wanted;
        // The old sound's instance becomes the previous one: with A in instance 0, a change to B
        // makes the index 1, so A fades out in 0 while B starts in 1.
        currentInstance = 1 - currentInstance;
    }
    FadeOutPrevious();
    previous = nullptr;

    if (current)
        player.PlayFadingSoundAtEntity(owner, *current, GetCurrentInstance());
}

void IMovingSound::ReleaseSounds()
{
    FadeOutPrevious();
    previous = nullptr;
    current = nullptr;
    if (GetCurrentInstance().IsPlaying())
        SoundSystem::Get().StopWithFadeOut(GetCurrentInstance());
}

void IMovingSound::FadeOutPrevious()
{
    if (previous && GetPreviousInstance().IsPlaying())
        SoundSystem::Get().StopWithFadeOut(GetPreviousInstance());
}

} // namespace Velk
