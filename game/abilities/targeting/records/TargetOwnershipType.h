#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Whose a target is, as the acting player sees it.
enum class TargetOwnershipType
{
    Invalid = -1,
    Player,   ///< The player's own.
    Allied,   ///< Another player's, with whom there is peace.
    Friendly, ///< Either of the above.
    Enemy,
    NoOwner,
    Count
};

constexpr EnumNames<TargetOwnershipType> NamesOf(TargetOwnershipType)
{
    return {"Player", "Allied", "Friendly", "Enemy", "NoOwner"};
}

} // namespace Velk
