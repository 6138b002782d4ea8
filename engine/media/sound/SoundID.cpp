#include "engine/media/sound/SoundID.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/sound/SoundSystem.h"

namespace Velk
{

void SoundID::Describe(Label label, Fields& fields)
{
    fields(label, name);
}

SoundData* SoundID::FindSoundData(IfMissing ifMissing) const
{
    return IsSet() ? SoundSystem::Get().FindSoundData(name, ifMissing) : nullptr;
}

} // namespace Velk
