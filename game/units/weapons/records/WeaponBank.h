#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

struct Matrix33;
struct Vector3;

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

/// Where a bank points on a hull or a mount that is turned this way; zero for Invalid.
Vector3 GetWeaponBankDirection(const Matrix33& rotation, WeaponBank bank);

} // namespace Velk
