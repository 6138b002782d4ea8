#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The lists in which the interface shows game events. An event whose category is Invalid is never listed.
enum class GameEventCategory
{
    Invalid = -1,
    Default,
    Ping,
    Production,
    Alliance,
    Threat,
    Count
};

constexpr EnumNames<GameEventCategory> NamesOf(GameEventCategory)
{
    return {"Default", "Ping", "Production", "Alliance", "Threat"};
}

} // namespace Velk
