/*
 * Reads the grid's layout values, animation ids and overlay brush by field name, and returns at
 * once when the fields are not being read, so the record adds nothing to whatever else the fields
 * are used for.
 */
#include "game/hud/actions/UserInputGridDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void UserInputGridDef::Describe(Fields& fields)
{
    if (!fields.IsReading())
        return;
    fields("slotSize", slotSize);
    fields("slotGap", slotGap);
    fields("barOffsetFromTop", barOffsetFromTop);
    fields("barWidthModifier", barWidthModifier);
    fields("actionInProgressIconOffsetFromCenter", actionInProgressIconOffsetFromCenter);
    fields("autoCastIconOffsetFromCenter", autoCastIconOffsetFromCenter);
    fields("actionInProgressBrushAnimation", actionInProgressBrushAnimation);
    fields("autoCastBrushAnimation", autoCastBrushAnimation);
    fields("passiveAbilityOverlay", passiveAbilityOverlay);
}

} // namespace Velk
