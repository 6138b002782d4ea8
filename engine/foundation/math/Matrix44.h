#pragma once

#include <array>

namespace Velk
{

struct Matrix33;
struct Vector3;

/// A transform of row vectors: rows 0 to 2 carry rotation and scale, row 3 the translation. The identity by default.
/// `a * b` applies `a` first.
struct Matrix44
{
    using Row = std::array<float, 4>;

    static Matrix44 FromRotationAndTranslation(const Matrix33& rotation, const Vector3& translation);
    static Matrix44 FromAxisAngle(const Vector3& axis, float angle);
    static Matrix44 MakeRotationZ(float angle);

    constexpr bool operator==(const Matrix44&) const = default;
    Matrix44 operator*(const Matrix44& other) const;
    void MultiplyInPlace(const Matrix44& other) { *this = *this * other; }

    constexpr Row& operator[](int row) { return rows[row]; }
    constexpr const Row& operator[](int row) const { return rows[row]; }

    constexpr void SetIdentity() { *this = {}; }

    std::array<Row, 4> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
};

} // namespace Velk
