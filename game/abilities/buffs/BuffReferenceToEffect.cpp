#include "game/abilities/buffs/BuffReferenceToEffect.h"

#include <initializer_list>

namespace Velk::BuffInstantActionState
{

void BuffReferenceToEffect::OnEffectEnded(PersistentEffect& effect)
{
    if (attachedEffect == &effect)
        attachedEffect = nullptr;
    if (beamEffect == &effect)
        beamEffect = nullptr;
}

void BuffReferenceToEffect::StopEffects()
{
    // An effect that ends tells this reference, which forgets it; one that does not is forgotten all the same.
    for (PersistentEffect** slot : {&attachedEffect, &beamEffect})
        if (PersistentEffect* effect = *slot)
        {
            effect->Finish(*this);
            *slot = nullptr;
        }
}

} // namespace Velk::BuffInstantActionState
