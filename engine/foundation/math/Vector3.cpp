/*
 * Projects, clamps and transforms vectors, measures angles, and finds points on segments and
 * curves. Projection and the closest point share MeasureAlong, which divides by the squared
 * length, so a direction need not be normalised but must not be zero. Both angle functions start
 * from GetAngleBetween and let the axis decide the side. Vectors are rows, multiplied from the
 * left of a matrix.
 */
#include "engine/foundation/math/Vector3.h"

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"

#include <cmath>

namespace Velk
{
namespace
{

float GetAngleBetween(const Vector3& a, const Vector3& b)
{
    // Sine and cosine carry the same factor, the product of the lengths, so neither vector need be
    // normalised. The result lies in [0, pi].
    return ATan2(Vector3::CrossProduct(a, b).GetLength(), Vector3::DotProduct(a, b));
}

/// How far the vector reaches along the direction, in lengths of the direction.
float MeasureAlong(const Vector3& vector, const Vector3& direction)
{
    return float(Vector3::DotUnrounded(vector, direction) / Vector3::DotUnrounded(direction, direction));
}

} // namespace

bool Vector3::IsNormalized() const
{
    // Applies to the squared length, so lengths from about 0.9 to 1.09 pass.
    constexpr float tolerance = 0.2f;
    return IsNearlyEqual(GetLengthSquared(), 1.0f, tolerance);
}

void Vector3::ClampLength(float maxLength)
{
    const float length = GetLength();
    if (length > maxLength)
        *this *= maxLength / length;
}

Vector3 Vector3::ProjectOnto(const Vector3& direction) const
{
    return direction * MeasureAlong(*this, direction);
}

Vector3 Vector3::ProjectOntoPlane(const Vector3& normal) const
{
    return *this - ProjectOnto(normal);
}

Vector3 Vector3::GetPerpendicular() const
{
    constexpr float minLengthSquared = 0.01f;
    const Vector3 perpendicular = CrossProduct(*this, UnitX());
    // Along X the first product vanishes, so Y takes over. The result is not normalised.
    return perpendicular.GetLengthSquared() < minLengthSquared ? CrossProduct(*this, UnitY()) : perpendicular;
}

Vector3 Vector3::Transform(const Vector3& vector, const Matrix33& matrix)
{
    return vector * matrix;
}

void Vector3::MultiplyByMatrix33(const Matrix33& matrix)
{
    *this = *this * matrix;
}

void Vector3::TransformPoint(const Matrix44& matrix)
{
    // All three columns are worked out before the assignment, since each reads the old x, y and z.
    const auto transformed = [&](int column) {
        return float(double(x) * matrix[0][column] + double(y) * matrix[1][column] + double(z) * matrix[2][column] +
                     matrix[3][column]);
    };
    *this = {transformed(0), transformed(1), transformed(2)};
}

float GetAngleAroundAxis(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    const float angle = GetAngleBetween(from, to);
    // A quarter turn against the axis gives three quarters of a full turn.
    return Vector3::DotProduct(axis, Vector3::CrossProduct(from, to)) >= 0.0f ? angle : twoPi - angle;
}

float GetSignedAngleAroundAxis(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    const float angle = GetAngleBetween(from, to);
    // The factors are swapped, so a positive product, or +0, means a turn against the axis.
    const float backwardTurn = Vector3::DotProduct(axis, Vector3::CrossProduct(to, from));
    // The sign of a zero counts; that of a NaN must not, because it depends on the compiler.
    const bool turnsBackward = !std::isnan(backwardTurn) && !std::signbit(backwardTurn);
    return turnsBackward ? -angle : angle;
}

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& start, const Vector3& end)
{
    const Vector3 segment = end - start;
    // A segment without length would make MeasureAlong divide zero by zero.
    if (segment == Vector3{})
        return start;
    return start + segment * Clamp(MeasureAlong(point - start, segment), 0.0f, 1.0f);
}

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t)
{
    // The weights sum to 2, hence the final half. At t = 0 they are 0, 2, 0, 0, which gives p1; at
    // t = 1 they give p2.
    const float squared = t * t;
    const float cubed = squared * t;
    const float weight0 = float((2.0 * squared - cubed) - t);
    const float weight1 = float(2.0 + (3.0 * cubed - 5.0 * squared));
    const float weight2 = float(t + (4.0 * squared - 3.0 * cubed));
    const float weight3 = cubed - squared;
    return (p0 * weight0 + p1 * weight1 + p2 * weight2 + p3 * weight3) * 0.5f;
}

} // namespace Velk
