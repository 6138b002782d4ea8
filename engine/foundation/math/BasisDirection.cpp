#include "engine/foundation/math/BasisDirection.h"

#include "engine/foundation/math/Matrix33.h"

namespace Velk
{
namespace
{

float GetDistanceFromPlane(const Vector3& point, const Vector3& normal, float offset)
{
    const Vector3 alongNormal{point.x * normal.x, point.y * normal.y, point.z * normal.z};
    return (normal * offset - alongNormal).GetLength();
}

} // namespace

Vector3 GetSignedAxis(BasisDirection direction, const Matrix33& basis)
{
    switch (direction)
    {
    case BasisDirection::Up:
        return basis.up;
    case BasisDirection::Down:
        return -basis.up;
    case BasisDirection::Left:
        return -basis.right;
    case BasisDirection::Right:
        return basis.right;
    case BasisDirection::Front:
        return basis.forward;
    case BasisDirection::Back:
        return -basis.forward;
    default:
        return {};
    }
}

float GetAngleToBasisDirection(const Vector3& vector, BasisDirection direction, const Matrix33& basis)
{
    return ACos(Vector3::DotClamped(vector, GetSignedAxis(direction, basis)));
}

BasisDirection GetClosestDirection(const Vector3& vector, const Matrix33& basis)
{
    BasisDirection closest = BasisDirection::Invalid;
    float leastAngle = maxFloat;
    for (const BasisDirection direction : EnumValues<BasisDirection>())
    {
        const float angle = GetAngleToBasisDirection(vector, direction, basis);
        if (angle < leastAngle)
        {
            leastAngle = angle;
            closest = direction;
        }
    }
    return closest;
}

float GetDistanceFromDirectionPlane(const Vector3& point, BasisDirection direction, float offset)
{
    switch (direction)
    {
    case BasisDirection::Up:
    case BasisDirection::Down:
    case BasisDirection::Left:
    case BasisDirection::Right:
        return GetDistanceFromPlane(point, Vector3::UnitZ(), offset);
    case BasisDirection::Front:
    case BasisDirection::Back:
        return GetDistanceFromPlane(point, Vector3::UnitX(), offset);
    default:
        return 0.0f;
    }
}

} // namespace Velk
