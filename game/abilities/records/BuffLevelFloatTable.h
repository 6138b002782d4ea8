#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Label.h"
#include "engine/foundation/records/ValueBounds.h"

namespace Velk
{

class Fields;

/// A value for each level of an ability or a buff.
struct BuffLevelFloatTable
{
    static constexpr int levelCount = 3;

    void Describe(Fields& fields);

    /// Stores the table under the label or, for an owner without levels, one number that serves them all.
    void DescribeWithOptionalLevels(Label label, Fields& fields, bool hasLevels);

    /// As above, for values that the game divides or sizes by: each that is read is held to the bounds.
    void DescribeWithOptionalLevels(Label label, Fields& fields, bool hasLevels, const ValueBounds& bounds);

    /// The table under the label, each level's number that is read held to the bounds.
    void Describe(Label label, Fields& fields, const ValueBounds& bounds);

    /// 0 for a negative level, that of an ability not yet learned. A level beyond the table counts as its last.
    float GetValue(int level) const;

    FixedArray<float, levelCount> values = {};
};

} // namespace Velk
