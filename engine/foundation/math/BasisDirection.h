#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

struct Matrix33;
struct Vector3;

/// The six signed axes of a rotation: the sides of a mesh.
enum class BasisDirection
{
    Invalid = -1,
    Up,
    Down,
    Left,
    Right,
    Front,
    Back,
    Count
};

constexpr EnumNames<BasisDirection> NamesOf(BasisDirection)
{
    return {"UP", "DOWN", "LEFT", "RIGHT", "FRONT", "BACK"};
}

/// The axis of the basis that points to one side; zero for `Invalid`.
Vector3 GetSignedAxis(BasisDirection direction, const Matrix33& basis);

/// The angle between a unit vector and one side of the basis.
float GetAngleToBasisDirection(const Vector3& vector, BasisDirection direction, const Matrix33& basis);

/// The side that a unit vector points at most directly. Ties go to the earlier side; NaN gives `Invalid`.
BasisDirection GetClosestDirection(const Vector3& vector, const Matrix33& basis);

/// The key that orders the vertices on one side of a mesh: the distance from the plane x = offset for the front and
/// the back, and from z = offset for the other four sides.
float GetDistanceFromDirectionPlane(const Vector3& point, BasisDirection direction, float offset);

} // namespace Velk
