/*
 * Stores a table of values by level, or a single number for owners without levels, and looks
 * values up by level. A single number is copied to all levels on reading, so GetValue needs no
 * special case for it.
 */
#include "game/abilities/records/BuffLevelFloatTable.h"

#include "engine/foundation/records/Fields.h"

#include <algorithm>
#include <string_view>

namespace Velk
{
namespace
{

constexpr std::string_view levelLabelFormat = "Level:%d";

} // namespace

void BuffLevelFloatTable::Describe(Fields& fields)
{
    fields.Indexed(levelLabelFormat, values);
}

void BuffLevelFloatTable::DescribeWithOptionalLevels(Label label, Fields& fields, bool hasLevels)
{
    if (hasLevels)
        return fields(label, *this);

    // Only the first level's value is written; the others are taken to be equal to it.
    float value = values.front();
    fields(label, value);
    if (fields.IsReading())
        values.fill(value);
}

void BuffLevelFloatTable::DescribeWithOptionalLevels(Label label, Fields& fields, bool hasLevels,
                                                     const ValueBounds& bounds)
{
    if (hasLevels)
        return Describe(label, fields, bounds);

    float value = values.front();
    fields(label, value, bounds);
    // When writing, the table must stay as it is, so it is filled only after a read.
    if (fields.IsReading())
        values.fill(value);
}

void BuffLevelFloatTable::Describe(Label label, Fields& fields, const ValueBounds& bounds)
{
    fields.Nested(label, [&] { fields.Indexed(levelLabelFormat, values, bounds); });
}

float BuffLevelFloatTable::GetValue(int level) const
{
    // With three levels, level 5 gives values[2] and level -1 gives 0.
    return level < 0 ? 0.0f : values[std::min(level, levelCount - 1)];
}

} // namespace Velk
