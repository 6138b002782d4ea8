#include "game/units/interface/IUnitSoundDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IUnitSoundDefinition::Describe(Fields& fields)
{
    for (UnitSoundEvent event : EnumValues<UnitSoundEvent>())
        fields.List(FormattedLabel("NumSoundsFor:%s", EnumName(event)), "SoundID", sounds[event]);
}

} // namespace Velk
