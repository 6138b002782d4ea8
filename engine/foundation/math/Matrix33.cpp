/*
 * Builds, combines and takes apart rotations held as three row axes. Limited turns go through
 * quaternions, which give the angle between two rotations and the steps along it. Reading back an
 * axis and angle uses the antisymmetric part of the matrix, and falls back on the diagonal where
 * that part vanishes.
 */
#include "engine/foundation/math/Matrix33.h"

#include "engine/foundation/math/Quaternion.h"

namespace Velk
{
namespace
{

/// A component of a rotation's axis below this counts as zero.
constexpr float minAxisComponent = 0.01f;

bool IsNearlyIdentity(const Matrix33& rotation)
{
    // So loose a tolerance is enough, because the caller has already ruled out all but angles near
    // zero and near a half turn, and a half turn's diagonal sums to -1.
    constexpr float tolerance = 0.1f;
    return IsNearlyEqual(1.0f, rotation[0][0], tolerance) && IsNearlyEqual(1.0f, rotation[1][1], tolerance) &&
           IsNearlyEqual(1.0f, rotation[2][2], tolerance);
}

/// A half turn is symmetric: the diagonal gives the sizes of the axis's components, the rest their relative signs.
Vector3 GetHalfTurnAxis(const Matrix33& rotation)
{
    const auto sizeFrom = [](float diagonal) {
        // A half turn has 2c² - 1 on the diagonal for an axis component c, so a diagonal of 0
        // gives 0.707.
        return Abs(diagonal) <= 1.0f ? Sqrt(float((diagonal + 1.0) / 2.0)) : 0.0f;
    };
    const auto signedBy = [](float size, float product) { return product > 0.0f ? size : -size; };

    Vector3 axis{sizeFrom(rotation[0][0]), sizeFrom(rotation[1][1]), sizeFrom(rotation[2][2])};
    // With z near zero, row 1 column 0 holds 2xy, whose sign tells whether x and y agree. Flipping
    // one of them is enough, as an axis and its opposite make the same half turn.
    if (axis.z < minAxisComponent)
        axis.x = signedBy(axis.x, rotation[1][0]);
    else if (axis.y < minAxisComponent)
        axis.z = signedBy(axis.z, rotation[2][0]);
    else if (axis.x < minAxisComponent)
        axis.y = signedBy(axis.y, rotation[2][1]);
    return axis.GetNormalized();
}

} // namespace

Matrix33 Matrix33::FromAxisAngle(const Vector3& axis, float angle)
{
    return FromAxisAngle(axis, Cos(angle), Sin(angle));
}

Matrix33 Matrix33::FromAxisAngle(const Vector3& axis, float cosine, float sine)
{
    const Vector3 unit = axis.GetNormalized();
    const float versine = 1.0f - cosine;
    const Vector3 skew = unit * sine;

    // Products are carried in double and rounded once at the end, so regrouping them can change
    // the last bit. A quarter turn about +z has cosine 0 and sine 1, which makes right (0, 1, 0)
    // and up (-1, 0, 0).
    const auto diagonal = [&](float component) { return float(double(Square(component)) * versine + cosine); };
    const float xy = float(double(versine) * unit.x * unit.y);
    const float xz = float(double(versine) * unit.x * unit.z);
    const float yz = float(double(versine) * unit.y * unit.z);
    return {.right = {diagonal(unit.x), xy + skew.z, xz - skew.y},
            .up = {xy - skew.z, diagonal(unit.y), yz + skew.x},
            .forward = {xz + skew.y, yz - skew.x, diagonal(unit.z)}};
}

Matrix33 Matrix33::MakeRotationZ(float angle)
{
    const float cosine = Cos(angle);
    const float sine = Sin(angle);
    return {.right = {cosine, sine, 0.0f}, .up = {-sine, cosine, 0.0f}, .forward = Vector3::UnitZ()};
}

Matrix33 Matrix33::FromForwardAndUp(const Vector3& forward, const Vector3& up)
{
    // A dot product within 0.01 of 1 means less than about 8 degrees apart, where the cross
    // product below would be too short to give a dependable right. Shuffling the components turns
    // an up of (0, 1, 0) into (-1, 0, 0).
    constexpr float parallelTolerance = 0.01f;
    const Vector3 unitForward = forward.GetNormalized();
    Vector3 roughUp = up.GetNormalized();
    if (IsNearlyEqual(Abs(Vector3::DotProduct(roughUp, unitForward)), 1.0f, parallelTolerance))
        roughUp = {-roughUp.y, roughUp.z, roughUp.x};

    // Up is rebuilt from two perpendicular unit vectors, so it needs no normalising; the given up
    // only settles the roll.
    const Vector3 right = Vector3::CrossProduct(roughUp, unitForward).GetNormalized();
    return {right, Vector3::CrossProduct(unitForward, right), unitForward};
}

Matrix33 Matrix33::FromQuaternion(const Quaternion& rotation)
{
    return {rotation.Rotate(Vector3::UnitX()), rotation.Rotate(Vector3::UnitY()), rotation.Rotate(Vector3::UnitZ())};
}

bool Matrix33::RotateTowards(const Matrix33& current, const Matrix33& target, float maxAngle, Matrix33& result)
{
    const Quaternion from = Quaternion::FromMatrix33(current);
    const Quaternion to = Quaternion::FromMatrix33(target);
    if (Quaternion::IsNearlyEqual(from, to))
        return true;

    // Abs is there because a quaternion and its negative are the same rotation, and Clamp keeps
    // rounding from leaving the domain of ACos. Rotations 60 degrees apart give an angle of 30, so
    // a maxAngle of 15 degrees makes the fraction 0.5 and turns by 30.
    const float angle = ACos(Abs(Clamp(Quaternion::DotProduct(from, to), -1.0f, 1.0f)));
    const float fraction = maxAngle / angle;
    if (fraction < 1.0f)
    {
        result = Quaternion::Slerp(from, to, fraction).ToMatrix33();
        return false;
    }
    result = target;
    return true;
}

Matrix33 Matrix33::operator*(const Matrix33& other) const
{
    return {right * other, up * other, forward * other};
}

Matrix33 Matrix33::GetInverse() const
{
    // The cross products are the rows of cofactors, and right dotted with the first is the
    // determinant. Dividing by it and transposing gives the inverse.
    const Matrix33 cofactors{Vector3::CrossProduct(up, forward), Vector3::CrossProduct(forward, right),
                             Vector3::CrossProduct(right, up)};
    const float scale = 1.0f / Vector3::DotProduct(right, cofactors.right);
    return Matrix33{cofactors.right * scale, cofactors.up * scale, cofactors.forward * scale}.GetTranspose();
}

Vector3 Matrix33::GetAxisAngle() const
{
    // This is the axis times twice the sine of the angle, so it vanishes both at no turn and at a
    // half turn, which the last line tells apart. About z, angles under some 0.005 radians come
    // out as zero.
    const Vector3 skew{up.z - forward.y, forward.x - right.z, right.y - up.x};
    if (Abs(skew.x) >= minAxisComponent || Abs(skew.y) >= minAxisComponent || Abs(skew.z) >= minAxisComponent)
    {
        // The diagonal sums to 1 + 2 cos: a quarter turn sums to 1 and gives a cosine of 0.
        const float cosine = float((double(right.x) + up.y + forward.z - 1.0) / 2.0);
        return skew.GetNormalized() * ACos(Clamp(cosine, -1.0f, 1.0f));
    }
    return IsNearlyIdentity(*this) ? Vector3{} : GetHalfTurnAxis(*this) * pi;
}

void Matrix33::Orthonormalize()
{
    // The order matters: forward comes from the old right and up, then up is squared against
    // right, and right is rebuilt last, which only fixes its length.
    forward = Vector3::CrossProduct(right, up).GetNormalized();
    up = Vector3::CrossProduct(forward, right).GetNormalized();
    right = Vector3::CrossProduct(up, forward).GetNormalized();
}

} // namespace Velk
