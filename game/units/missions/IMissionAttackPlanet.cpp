/*
 * Describes the attack mission's objective, roster flag and colony planet, and sums them through
 * the same DescribeState, so a field added there enters the checksum too.
 */
#include "game/units/missions/IMissionAttackPlanet.h"

#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"

namespace Velk
{

void IMissionAttackPlanet::DescribeState(Fields& fields)
{
    fields.NumberOrInvalid("m_attackType", attackType, numbersOf<MissionAttackType>);
    fields("isRosterComplete", isRosterComplete);
    fields("colonizeTarget", ArchivableEntityPtr(colonizeTarget, EntityKinds::planet));
}

std::uint32_t IMissionAttackPlanet::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

} // namespace Velk
