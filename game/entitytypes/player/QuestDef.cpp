/*
 * Describes a quest definition entirely through its inlined quest part.
 */
#include "game/entitytypes/player/QuestDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void QuestDef::Describe(Fields& fields)
{
    fields.Inline(quest);
}

} // namespace Velk
