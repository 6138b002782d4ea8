/*
 * Describes the raid's return planet and target player, and computes its checksum by running the
 * same DescribeState over a summing archive.
 */
#include "game/units/missions/IMissionRaid.h"

#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"

namespace Velk
{

void IMissionRaid::DescribeState(Fields& fields)
{
    fields("returnPlanet", ArchivableEntityPtr(returnPlanet, EntityKinds::planet));
    fields("targetPlayerIndex", targetPlayerIndex);
}

std::uint32_t IMissionRaid::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

} // namespace Velk
