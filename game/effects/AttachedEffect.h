#pragma once

#include "engine/media/sound/Sound3D.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/effects/EffectBases.h"
#include "game/effects/EffectParticleSimulation.h"
#include "game/effects/EffectPlacement.h"

namespace Velk
{

class EffectView;

/// A particle simulation pinned to an entity, with its sound: a muzzle flash, a hit, a buff's glow, a fragment of an
/// explosion. A one-shot effect ends with its simulation; a kept-alive one runs until its owner stops it.
class AttachedEffect final : public EffectWithStartDelay,
                             public EffectChild,
                             public EffectWithReference,
                             public PersistentEffect
{
public:
    AttachedEffect(EffectView& view, const EffectPlacement& placement, float delay);
    ~AttachedEffect() override;

    void Start() override;

    /// Each frame once started: a kept-alive effect's looping sound follows its entity, and fades with hearing range.
    void Advance();

    /// The owner's start, and restart, of a kept-alive effect's particles.
    void RunKeptAlive() { simulation.StartNow(placement.definition); }

    /// The owner's end of a kept-alive effect: its simulation goes and the next render pass reaps it.
    void StopKeptAlive();

    /// A buff's end of its lasting effect, which forgets the buff so as not to tell it twice.
    void Finish(BuffInstantActionState::BuffReferenceToEffect& owner) override;

    /// A stopped effect stays stopped.
    void KeepRunning() override;

    bool IsKeptAlive() const { return placement.keepAlive == 1; }
    bool IsFinished() const { return IsKeptAlive() ? isStopped : !simulation.IsRunning(); }
    Entity* GetEntity() const { return placement.entity; }

    EffectParticleSimulation& GetSimulation() { return simulation; }
    const EffectPlacement& GetPlacement() const { return placement; }

    /// Told when the effect goes of itself, as a buff's lasting effect must be.
    BuffInstantActionState::BuffReferenceToEffect* buffOwner = nullptr;

private:
    EffectView& view;
    EffectPlacement placement;
    EffectParticleSimulation simulation;
    Sound3D sound; ///< Has data only for a kept-alive effect whose sound loops.
};

} // namespace Velk
