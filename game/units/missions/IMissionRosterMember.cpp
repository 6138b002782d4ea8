/*
 * Describes the ship's own link to its mission, which a read of the mission's roster does not
 * restore.
 */
#include "game/units/missions/IMissionRosterMember.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"

namespace Velk
{

void IMissionRosterMember::DescribeState(Fields& fields)
{
    DescribeEntityRef(fields, "Mission", mission, EntityKinds::mission);
    fields("isNotNeededInCurrentRoster", isNotNeededInCurrentRoster);
}

} // namespace Velk
