#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// How far a fleet's ships may stray from their leader.
enum class CohesionRange
{
    Invalid = -1,
    None,
    Near,
    Far,
    Count
};

constexpr EnumNames<CohesionRange> NamesOf(CohesionRange)
{
    return {"None", "Near", "Far"};
}

} // namespace Velk
