#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Whether a shot does its damage all at its end or spread over its duration.
enum class DamageApplyType
{
    Invalid = -1,
    BackLoaded,
    OverTime,
    Count
};

constexpr EnumNames<DamageApplyType> NamesOf(DamageApplyType)
{
    return {"BACKLOADED", "OVERTIME"};
}

} // namespace Velk
