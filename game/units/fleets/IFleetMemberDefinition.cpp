/*
 * Describes the one setting for a new ship's behaviour towards fleets.
 */
#include "game/units/fleets/IFleetMemberDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IFleetMemberDefinition::Describe(Fields& fields)
{
    fields("autoJoinFleetDefault", autoJoinFleetDefault);
}

} // namespace Velk
