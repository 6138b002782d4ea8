#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a squad of strike craft is for.
enum class SquadRole
{
    Invalid = -1,
    Combat,
    Bomber,
    Count
};

constexpr EnumNames<SquadRole> NamesOf(SquadRole)
{
    return {"Combat", "Bomber"};
}

} // namespace Velk
