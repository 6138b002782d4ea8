#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a computer player puts first. Random is a choice in the lobby, which stands for one of the others in play.
enum class PlayerAIStyle
{
    Invalid = -1,
    Random,
    Aggressive,
    Defensive,
    Research,
    Economic,
    Count
};

constexpr EnumNames<PlayerAIStyle> NamesOf(PlayerAIStyle)
{
    return {"Random", "Aggressive", "Defensive", "Research", "Economic"};
}

} // namespace Velk
