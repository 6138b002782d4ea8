#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Whose copy of a buff makes computer players and auto-cast treat a target as already having it.
enum class BuffExclusivityForAIType
{
    Invalid = -1,
    ExclusiveForAllPlayers,
    ExclusivePerPlayer,
    NotExclusive,
    Count
};

constexpr EnumNames<BuffExclusivityForAIType> NamesOf(BuffExclusivityForAIType)
{
    return {"ExclusiveForAllPlayers", "ExclusivePerPlayer", "NotExclusive"};
}

} // namespace Velk
