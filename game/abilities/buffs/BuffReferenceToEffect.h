#pragma once

namespace Velk
{
namespace BuffInstantActionState
{
class BuffReferenceToEffect;
}

/// A persistent effect that an instant action started and that lasts until its buff or ability stops it. The effect
/// system answers it; the buff engine only ends it.
class PersistentEffect
{
public:
    virtual ~PersistentEffect() = default;

    /// Fades the effect out from the current game time, marks it finished, tells its owning reference that it ended
    /// and forgets that owner.
    virtual void Finish(BuffInstantActionState::BuffReferenceToEffect& owner) = 0;

    /// Once a frame while its entity is drawn: the particles run on, made anew when they have gone.
    virtual void KeepRunning() {}
};

namespace BuffInstantActionState
{

/// The persistent effects started by the instant actions of one buff or ability: at most one attached effect and one
/// beam. It stops them when it goes.
class BuffReferenceToEffect
{
public:
    BuffReferenceToEffect() = default;
    BuffReferenceToEffect(const BuffReferenceToEffect&) = delete;
    BuffReferenceToEffect& operator=(const BuffReferenceToEffect&) = delete;
    virtual ~BuffReferenceToEffect() { StopEffects(); }

    /// Forgets the effect, when it is one of the two.
    virtual void OnEffectEnded(PersistentEffect& effect);

    /// Ends both effects, the attached one first.
    void StopEffects();

    PersistentEffect* attachedEffect = nullptr;
    PersistentEffect* beamEffect = nullptr;
};

} // namespace BuffInstantActionState
} // namespace Velk
