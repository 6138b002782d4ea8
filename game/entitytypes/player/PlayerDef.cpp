/*
 * Describes a player definition entirely through its race, with no fields besides.
 */
#include "game/entitytypes/player/PlayerDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerDef::Describe(Fields& fields)
{
    fields.Inline(race);
}

} // namespace Velk
