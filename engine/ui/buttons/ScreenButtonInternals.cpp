#include "engine/ui/buttons/ScreenButtonInternals.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ScreenButtonInternals::Describe(Fields& fields)
{
    if (hasArea)
        fields("area", area);
    fields("fontId", fontId);
    fields("iconOffsetFromLeft", iconOffsetFromLeft);
    fields("textOffsetFromLeft", textOffsetFromLeft);
    fields("underlay", underlay);
    fields("overlay", overlay);
}

} // namespace Velk
