/*
 * Cuts, stores, sums and records an entity's name.
 */
#include "game/entity/IName.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IName::SetName(StringView newName)
{
    // The terminator needs the last unit, so 30 units are cut to 24.
    name.Assign(newName.substr(0, nameCapacity - 1));
    OnNameChanged();
}

std::uint32_t IName::GetNameCheckSum() const
{
    return CalculateCheckSumOfString(name.View());
}

void IName::DescribeState(Fields& fields)
{
    fields("Name", name);
}

} // namespace Velk
