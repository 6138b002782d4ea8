/*
 * Forwards the description to the shared mission record, whose fields are described inline.
 */
#include "game/ai/missions/MissionDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void MissionDef::Describe(Fields& fields)
{
    fields.Inline(mission);
}

} // namespace Velk
