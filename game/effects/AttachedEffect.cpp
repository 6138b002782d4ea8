/*
 * Runs the particle simulation and the sound of one effect attached to an entity. An ordinary
 * effect starts its simulation in Start; a kept-alive one is started and sustained by KeepRunning
 * until it is stopped. A recorded buff owner is told of the end by Finish or by the destructor,
 * whichever comes first.
 */
#include "game/effects/AttachedEffect.h"

#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundSystem.h"
#include "game/effects/EffectView.h"

namespace Velk
{

AttachedEffect::AttachedEffect(EffectView& view, const EffectPlacement& newPlacement, float delay)
    : view(view), placement(newPlacement)
{
    startDelay = delay;
    simulation.Setup(placement.entity, placement.offset, placement.orientation, placement.keepAlive,
                     placement.overrideParticleColor, placement.useShipPhysics, placement.useDistanceToTarget);
    // Only a looping sound of a kept-alive effect gets its data here. Start and Advance go by that
    // data to tell a sustained sound from a one-shot.
    if (IsKeptAlive() && placement.sound && placement.sound->IsSet())
        if (SoundData* data = placement.sound->FindSoundData(IfMissing::StaySilent); data && data->isLooping)
            sound.SetData(data);
}

AttachedEffect::~AttachedEffect()
{
    // The sound fades out on its own after the effect has gone.
    if (SoundSystem* sounds = SoundSystem::Find(); sounds && sound.IsPlaying())
        sounds->StopWithFadeOut(sound);
    simulation.Stop();
    if (BuffInstantActionState::BuffReferenceToEffect* owner = buffOwner)
    {
        // Cleared before the call, so the owner is not told twice if its handler comes back to
        // this effect.
        buffOwner = nullptr;
        owner->OnEffectEnded(*this);
    }
}

void AttachedEffect::Start()
{
    // The owner of a kept-alive effect starts its simulation itself.
    if (!IsKeptAlive())
        simulation.StartIfDue(placement.definition, 0.0f);
    // Without an entity the simulation may still run, but there is nowhere to play the sound.
    if (!placement.entity)
        return;
    if (sound.GetData())
        view.PlayFadingSoundAtEntity(sound, *placement.entity, placement.offset);
    else if (placement.sound)
        view.PlaySoundAtEntity(*placement.sound, *placement.entity, placement.offset);
}

void AttachedEffect::Advance()
{
    if (sound.GetData() && placement.entity)
        view.PlayFadingSoundAtEntity(sound, *placement.entity, placement.offset);
}

void AttachedEffect::StopKeptAlive()
{
    simulation.Stop();
    // Nothing here takes this back: later calls of KeepRunning leave the effect stopped.
    isStopped = true;
}

void AttachedEffect::KeepRunning()
{
    if (isStopped)
        return;
    // Started first if need be, so that KeepAlive acts on a running simulation.
    if (!simulation.IsRunning())
        RunKeptAlive();
    simulation.KeepAlive();
}

void AttachedEffect::Finish(BuffInstantActionState::BuffReferenceToEffect& owner)
{
    StopKeptAlive();
    // The effect stops for any caller, but only the recorded owner is told and released.
    if (buffOwner == &owner)
    {
        buffOwner = nullptr;
        owner.OnEffectEnded(*this);
    }
}

} // namespace Velk
