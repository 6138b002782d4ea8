/*
 * Plays a random sound of a unit's event, remembering the last one to avoid repeating it.
 */
#include "game/units/interface/IUnitSound.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/sound/SoundSystem.h"

namespace Velk
{

void IUnitSound::PlayEventSound(UnitSoundEvent event)
{
    if (!IsValid(event))
        return;
    const IUnitSoundDefinition::SoundsVector& sounds = definition.sounds[event];
    const int count = sounds.GetCount();
    if (count == 0)
        return;

    const float draw = RandomStreams::Get().presentation.GetFloat();
    // With 3 sounds, 0.5 gives 1; the cap covers a draw of 1.
    int index = Min(count - 1, int(double(draw) * count));
    // A repeat moves on to the next sound; a single sound still repeats.
    if (int(event) == lastEvent && index == lastSoundIndex)
        index = (index + 1) % count;

    lastSoundIndex = index;
    lastEvent = int(event);
    SoundSystem::Get().PlaySound(sounds[index].GetName());
}

} // namespace Velk
