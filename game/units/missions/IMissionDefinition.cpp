/*
 * Describes the mission kind under the name that records use.
 */
#include "game/units/missions/IMissionDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IMissionDefinition::Describe(Fields& fields)
{
    fields("missionType", missionType);
}

} // namespace Velk
