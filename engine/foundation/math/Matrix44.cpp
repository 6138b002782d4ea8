/*
 * Builds 4x4 transforms out of 3x3 rotations and a translation, and multiplies them row by row.
 */
#include "engine/foundation/math/Matrix44.h"

#include "engine/foundation/math/Matrix33.h"

namespace Velk
{
namespace
{

Matrix44::Row MakeRow(const Vector3& vector, float w)
{
    return {vector.x, vector.y, vector.z, w};
}

Matrix44::Row Multiply(const Matrix44::Row& row, const Matrix44& matrix)
{
    const auto product = [&](int column) {
        // The four products are summed in double and rounded to float once.
        return float(double(row[0]) * matrix[0][column] + double(row[1]) * matrix[1][column] +
                     double(row[2]) * matrix[2][column] + double(row[3]) * matrix[3][column]);
    };
    return {product(0), product(1), product(2), product(3)};
}

} // namespace

Matrix44 Matrix44::FromRotationAndTranslation(const Matrix33& rotation, const Vector3& translation)
{
    // The last column decides what a later transform's translation does: the axes carry 0 and
    // ignore it, while the translation row carries 1 and has it added.
    return {{MakeRow(rotation.right, 0.0f), MakeRow(rotation.up, 0.0f), MakeRow(rotation.forward, 0.0f),
             MakeRow(translation, 1.0f)}};
}

Matrix44 Matrix44::FromAxisAngle(const Vector3& axis, float angle)
{
    return FromRotationAndTranslation(Matrix33::FromAxisAngle(axis, angle), {});
}

Matrix44 Matrix44::MakeRotationZ(float angle)
{
    return FromRotationAndTranslation(Matrix33::MakeRotationZ(angle), {});
}

Matrix44 Matrix44::operator*(const Matrix44& other) const
{
    // The full result is built before it is returned, so MultiplyInPlace can assign over its own
    // operand.
    return {{Multiply(rows[0], other), Multiply(rows[1], other), Multiply(rows[2], other), Multiply(rows[3], other)}};
}

} // namespace Velk
