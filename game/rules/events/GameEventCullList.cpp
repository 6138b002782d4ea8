/*
 * Reads a shared limit and the event types, at most five, that count towards it.
 */
#include "game/rules/events/GameEventCullList.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GameEventCullList::Describe(Fields& fields)
{
    fields("maxCount", maxCount);
    fields.List("eventTypeCount", "event", events);
}

} // namespace Velk
