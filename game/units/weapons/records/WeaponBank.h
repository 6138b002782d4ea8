#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The side of a hull that a group of guns faces.
enum class WeaponBank
{
    Invalid = -1,
    Front,
    Back,
    Left,
    Right,
    Count
};

constexpr EnumNames<WeaponBank> NamesOf(WeaponBank)
{
    return {"FRONT", "BACK", "LEFT", "RIGHT"};
}

} // namespace Velk
