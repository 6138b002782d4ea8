#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Where an ability's current level comes from.
enum class LevelSourceType
{
    Invalid = -1,
    Intrinsic,           ///< Raised by its owner, as experience allows.
    FixedLevel0,         ///< Always the first level.
    ResearchWithBase,    ///< One research subject grants the ability and another improves it.
    ResearchWithoutBase, ///< One research subject gives the level.
    Count
};

constexpr EnumNames<LevelSourceType> NamesOf(LevelSourceType)
{
    return {"Intrinsic", "FixedLevel0", "ResearchWithBase", "ResearchWithoutBase"};
}

} // namespace Velk
