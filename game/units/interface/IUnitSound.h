#pragma once

#include "game/entity/EntityInterface.h"
#include "game/units/interface/IUnitSoundDefinition.h"

namespace Velk
{

/// What a unit says when it is built, selected, ordered or jumps: one of the event's sounds, at random, and never the
/// one it said last for the same event while the event has another. Only heard: nothing of it is saved or summed.
class IUnitSound
{
public:
    using UnitSoundEvent = IUnitSoundDefinition::UnitSoundEvent;

    explicit IUnitSound(const IUnitSoundDefinition& definition) : definition(definition) {}
    virtual ~IUnitSound() = default;

    /// Plays as a sound of the interface; silent for an event without sounds. Draws from the presentation stream.
    void PlayEventSound(UnitSoundEvent event);

    /// The index of the sound played last, for the event played last; -1 before any.
    int GetLastSoundIndex() const { return lastSoundIndex; }
    UnitSoundEvent GetLastEvent() const { return UnitSoundEvent(lastEvent); }

private:
    const IUnitSoundDefinition& definition;
    int lastSoundIndex = -1;
    int lastEvent = -1;
};

} // namespace Velk
