/*
 * Each function wraps its archive in a Fields of one mode and passes it to the virtual
 * DescribeState, so a class's single field list decides what is read, written or summed.
 */
#include "game/entity/IArchive.h"

#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IArchive::ReadState(Archive& archive)
{
    Fields fields = Fields::Reading(archive);
    DescribeState(fields);
}

void IArchive::WriteState(Archive& archive)
{
    Fields fields = Fields::Writing(archive);
    DescribeState(fields);
}

std::uint32_t IArchive::SumState()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

} // namespace Velk
