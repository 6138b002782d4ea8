#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/records/ValueBounds.h"

namespace Velk
{

/// A value of a capital ship that grows by the same step with each experience level.
struct ExperienceLevelFloatTable
{
    void Describe(Fields& fields);

    /// As a value that the game divides or sizes by: the start value is held to the bounds, and the step to as much
    /// either way.
    void Describe(Fields& fields, const ValueBounds& startBounds);

    /// A new ship has level 0.
    float GetValue(int level) const { return float(startValue + double(level) * increasePerLevel); }

    float startValue = -1.0f;
    float increasePerLevel = -1.0f;
};

} // namespace Velk
