/*
 * Stores how often and at what interval an instant action repeats, followed by the action's own
 * fields.
 */
#include "game/abilities/buffs/records/BuffPeriodicAction.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffPeriodicAction::Describe(Fields& fields)
{
    fields("actionCountType", actionCountType);
    // The count type is described first because an Infinite action has no count in its record.
    if (actionCountType != ActionCountType::Infinite)
        fields("actionCount", actionCount);
    fields("actionIntervalTime", actionIntervalTime);
    fields.Inline(instantAction);
}

} // namespace Velk
