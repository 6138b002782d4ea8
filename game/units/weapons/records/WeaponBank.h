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

constexpr int weaponBankCount = enumCount<WeaponBank>;

/// A bank covers the directions within this angle of its axis: 67.5 degrees.
constexpr float weaponBankArcHalfAngle = 1.1780972f;

/// Where a bank points on a hull or a mount that is turned this way; zero for Invalid.
Vector3 GetWeaponBankDirection(const Matrix33& rotation, WeaponBank bank);

/// Whether the direction lies in the arc of the bank whose axis this is; both of unit length.
bool IsWithinBankArc(const Vector3& axis, const Vector3& direction);

} // namespace Velk
