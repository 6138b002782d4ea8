/*
 * Gives a unit up to six sounds for each of its events, as one list per event in a record.
 */
#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/media/sound/SoundID.h"

namespace Velk
{

/// What a unit can be heard to say when something happens to it.
struct IUnitSoundDefinition : Record
{
    enum class UnitSoundEvent
    {
        // Equals the -1 that IUnitSound starts with, so GetLastEvent gives Invalid before any
        // sound.
        Invalid = -1,
        OnAttackOrderIssued,
        OnCreation,
        OnGeneralOrderIssued,
        OnSelected,
        OnStartPhaseJump,
        Count
    };

    // Names follow the enumerators from 0, and Describe builds its labels from them, such as
    // "NumSoundsFor:ONCREATION".
    friend constexpr EnumNames<UnitSoundEvent> NamesOf(UnitSoundEvent)
    {
        return {"ONATTACKORDERISSUED", "ONCREATION", "ONGENERALORDERISSUED", "ONSELECTED", "ONSTARTPHASEJUMP"};
    }

    static constexpr int maxSoundsPerEvent = 6;
    using SoundsVector = FixedVector<SoundID, maxSoundsPerEvent>;

    void Describe(Fields& fields) override;

    EnumArray<UnitSoundEvent, SoundsVector> sounds;
};

} // namespace Velk
