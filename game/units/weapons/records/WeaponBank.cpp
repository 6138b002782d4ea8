/*
 * Turns a bank into its axis on a rotated hull and tests directions against the arc around such an
 * axis.
 */
#include "game/units/weapons/records/WeaponBank.h"

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

Vector3 GetWeaponBankDirection(const Matrix33& rotation, WeaponBank bank)
{
    switch (bank)
    {
    case WeaponBank::Front:
        return rotation.forward;
    case WeaponBank::Back:
        return -rotation.forward;
    case WeaponBank::Left:
        return -rotation.right;
    case WeaponBank::Right:
        return rotation.right;
    default:
        return Vector3();
    }
}

bool IsWithinBankArc(const Vector3& axis, const Vector3& direction)
{
    // Neighbouring arcs overlap by 45 degrees: a direction midway between front and right is in
    // both.
    return ACos(Vector3::DotClamped(axis, direction)) <= weaponBankArcHalfAngle;
}

} // namespace Velk
