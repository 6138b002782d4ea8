#include "game/units/interface/IUnitSoundDefinition.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/sound/SoundSystem.h"

namespace Velk
{
namespace
{

/// A tool that only converts definitions has no sound data to hold them against.
void ReportIfUnknown(const SoundID& sound)
{
    if (SoundSystem::Get().IsSoundDataLoaded() && !sound.FindSoundData(IfMissing::StaySilent))
        ReportError("SoundData does not exists for: %s\n", sound.GetName());
}

} // namespace

void IUnitSoundDefinition::Describe(Fields& fields)
{
    for (UnitSoundEvent event : EnumValues<UnitSoundEvent>())
    {
        fields.List(FormattedLabel("NumSoundsFor:%s", EnumName(event)), sounds[event], [&](SoundID& sound) {
            fields("SoundID", sound);
            if (fields.IsReading())
                ReportIfUnknown(sound);
        });
    }
}

} // namespace Velk
