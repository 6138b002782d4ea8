#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The settings of each of a game's speed options.
enum class GameSpeed
{
    Invalid = -1,
    Slow,
    Normal,
    Fast,
    Count
};

constexpr EnumNames<GameSpeed> NamesOf(GameSpeed)
{
    return {"Slow", "Normal", "Fast"};
}

using BuildSpeed = GameSpeed;
using CultureSpeed = GameSpeed;
using ResearchSpeed = GameSpeed;
using IncomeSpeed = GameSpeed;
using ShipPhysicsSpeed = GameSpeed;

} // namespace Velk
