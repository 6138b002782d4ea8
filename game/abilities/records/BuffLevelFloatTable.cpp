#include "game/abilities/records/BuffLevelFloatTable.h"

#include "engine/foundation/records/Fields.h"

#include <algorithm>

namespace Velk
{

void BuffLevelFloatTable::Describe(Fields& fields)
{
    fields.Indexed("Level:%d", values);
}

float BuffLevelFloatTable::GetValue(int level) const
{
    return level < 0 ? 0.0f : values[std::min(level, levelCount - 1)];
}

} // namespace Velk
