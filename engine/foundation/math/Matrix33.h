#pragma once

#include "engine/foundation/math/Vector3.h"

namespace Velk
{

struct Quaternion;

/// A rotation, held as its three axes: rows 0, 1 and 2, with forward = right x up. The identity by default.
/// `a * b` turns by `a` first.
struct Matrix33
{
    /// A positive angle about +z turns +x towards +y. The axis need not be a unit vector.
    static Matrix33 FromAxisAngle(const Vector3& axis, float angle);

    /// The same for an angle whose Cos and Sin are known, to the same bits.
    static Matrix33 FromAxisAngle(const Vector3& axis, float cosine, float sine);
    static Matrix33 MakeRotationZ(float angle);

    /// Looks exactly along `forward`. An `up` that is nearly parallel to it is replaced.
    static Matrix33 FromForwardAndUp(const Vector3& forward, const Vector3& up);

    /// The three unit axes, each turned by `Quaternion::Rotate`. Rounds differently from `Quaternion::ToMatrix33`.
    static Matrix33 FromQuaternion(const Quaternion& rotation);

    /// Sets `result` to `current` turned a limited step towards `target`, and answers whether that reached it.
    /// `maxAngle` is measured between the quaternions, so the step is twice as large.
    /// When the two already agree, `result` is left alone.
    static bool RotateTowards(const Matrix33& current, const Matrix33& target, float maxAngle, Matrix33& result);

    constexpr bool operator==(const Matrix33&) const = default;
    Matrix33 operator*(const Matrix33& other) const;
    void MultiplyInPlace(const Matrix33& other) { *this = *this * other; }

    /// Row 0, 1 or 2.
    constexpr Vector3& operator[](int row) { return row == 0 ? right : row == 1 ? up : forward; }
    constexpr const Vector3& operator[](int row) const { return row == 0 ? right : row == 1 ? up : forward; }

    constexpr Matrix33 GetTranspose() const
    {
        return {{right.x, up.x, forward.x}, {right.y, up.y, forward.y}, {right.z, up.z, forward.z}};
    }

    /// The matrix must not be singular.
    Matrix33 GetInverse() const;

    /// The unit axis of the rotation times its angle.
    Vector3 GetAxisAngle() const;

    /// Removes the drift that products of rotations gather. `right` keeps its direction.
    void Orthonormalize();

    Vector3 right = Vector3::UnitX();
    Vector3 up = Vector3::UnitY();
    Vector3 forward = Vector3::UnitZ();
};

constexpr Vector3 operator*(const Vector3& vector, const Matrix33& matrix)
{
    const Matrix33 columns = matrix.GetTranspose();
    return {Vector3::DotProduct(vector, columns[0]), Vector3::DotProduct(vector, columns[1]),
            Vector3::DotProduct(vector, columns[2])};
}

} // namespace Velk
