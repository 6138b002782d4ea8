#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The user sets one volume for each type.
enum class SoundType
{
    Invalid = -1,
    Music,
    Effect,
    Dialogue,
    UI,
    Count
};

constexpr EnumNames<SoundType> NamesOf(SoundType)
{
    return {"Music", "Effect", "Dialogue", "UI"};
}

/// Whether sounds of the type belong to the game's world, and so stand still while it does.
constexpr bool PausesWithGame(SoundType type)
{
    return type != SoundType::Music && type != SoundType::UI;
}

} // namespace Velk
