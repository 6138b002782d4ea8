#include "game/units/missions/IMissionRosterMember.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"

namespace Velk
{

void IMissionRosterMember::DescribeState(Fields& fields)
{
    fields.Nested("Mission", [&] { fields("entityID", ArchivableEntityPtr(mission)); });
    fields("isNotNeededInCurrentRoster", isNotNeededInCurrentRoster);
}

} // namespace Velk
