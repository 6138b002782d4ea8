/*
 * Fills a fleet's definition through its one part, the fleet.
 */
#include "game/entitytypes/ships/FleetDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void FleetDef::Describe(Fields& fields)
{
    fields.Inline(fleet);
}

} // namespace Velk
