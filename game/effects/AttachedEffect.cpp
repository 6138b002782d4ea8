#include "game/effects/AttachedEffect.h"

#include "game/effects/EffectView.h"

namespace Velk
{

AttachedEffect::AttachedEffect(EffectView& view, const EffectPlacement& newPlacement, float delay)
    : view(view), placement(newPlacement)
{
    startDelay = delay;
    simulation.Setup(placement.entity, placement.offset, placement.orientation, placement.keepAlive,
                     placement.overrideParticleColor, placement.useShipPhysics, placement.useDistanceToTarget);
}

AttachedEffect::~AttachedEffect()
{
    simulation.Stop();
    if (BuffInstantActionState::BuffReferenceToEffect* owner = buffOwner)
    {
        buffOwner = nullptr;
        owner->OnEffectEnded(*this);
    }
}

void AttachedEffect::Start()
{
    // The owner of a kept-alive effect starts its simulation itself.
    if (!IsKeptAlive())
        simulation.StartIfDue(placement.definition, 0.0f);
    if (placement.sound && placement.entity)
        view.PlaySoundAtEntity(*placement.sound, *placement.entity, placement.offset);
}

void AttachedEffect::StopKeptAlive()
{
    simulation.Stop();
    isStopped = true;
}

void AttachedEffect::Finish(BuffInstantActionState::BuffReferenceToEffect& owner)
{
    StopKeptAlive();
    if (buffOwner == &owner)
    {
        buffOwner = nullptr;
        owner.OnEffectEnded(*this);
    }
}

} // namespace Velk
