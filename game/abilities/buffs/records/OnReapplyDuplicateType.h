#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What happens when a buff is applied to an entity that already carries one of its type.
enum class OnReapplyDuplicateType
{
    Invalid = -1,
    KeepOldBuff,
    ReplaceWithNewBuff,
    ReplaceWithNewBuffIfSamePlayer,
    StackNewBuff,
    Count
};

constexpr EnumNames<OnReapplyDuplicateType> NamesOf(OnReapplyDuplicateType)
{
    return {"KeepOldBuff", "ReplaceWithNewBuff", "ReplaceWithNewBuffIfSamePlayer", "StackNewBuff"};
}

} // namespace Velk
