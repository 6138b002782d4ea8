#include "game/abilities/records/BuffLevelFloatTable.h"

#include "engine/foundation/records/Fields.h"

#include <algorithm>

namespace Velk
{

void BuffLevelFloatTable::Describe(Fields& fields)
{
    fields.Indexed("Level:%d", values);
}

void BuffLevelFloatTable::DescribeWithOptionalLevels(Label label, Fields& fields, bool hasLevels)
{
    if (hasLevels)
        return fields(label, *this);

    float value = values.front();
    fields(label, value);
    if (fields.IsReading())
        values.fill(value);
}

float BuffLevelFloatTable::GetValue(int level) const
{
    return level < 0 ? 0.0f : values[std::min(level, levelCount - 1)];
}

} // namespace Velk
