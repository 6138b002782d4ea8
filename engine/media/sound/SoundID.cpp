/*
 * Asks SoundSystem for the name, but answers null itself when none is set.
 */
#include "engine/media/sound/SoundID.h"

#include "engine/media/sound/SoundSystem.h"

namespace Velk
{

SoundData* SoundID::FindSoundData(IfMissing ifMissing) const
{
    return IsSet() ? SoundSystem::Get().FindSoundData(GetName(), ifMissing) : nullptr;
}

} // namespace Velk
