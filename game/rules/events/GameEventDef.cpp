/*
 * Reads one event type's category, button, throttle times and the conditions under which it is
 * listed.
 */
#include "game/rules/events/GameEventDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GameEventDef::Describe(Fields& fields)
{
    // If this stays Invalid, the type is never listed, whatever the conditions below allow.
    fields("categoryId", categoryId);
    fields("hudButtonBrush", hudButtonBrush);
    fields("entityThrottleTime", entityThrottleTime);
    fields("globalSoundThrottleTime", globalSoundThrottleTime);
    fields("thottleSharedGameEventId", thottleSharedGameEventId);
    fields("onlyAddIfNotFocused", onlyAddIfNotFocused);
    fields("onlyAddIfSelected", onlyAddIfSelected);
    fields("onlyAddIfNotInView", onlyAddIfNotInView);
    fields("shouldRemoveAllSimilarEvents", shouldRemoveAllSimilarEvents);
}

} // namespace Velk
