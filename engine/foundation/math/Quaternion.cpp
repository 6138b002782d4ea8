/*
 * Converts rotations between matrices and quaternions, and interpolates and applies them. A matrix
 * holds the images of the three axes as its rows; FromMatrix33 reads the layout that ToMatrix33
 * writes, so the signs in both must change together. Slerp hands short arcs to NLerp, which relies
 * on Normalize to bring the chord back to unit length.
 */
#include "engine/foundation/math/Quaternion.h"

#include "engine/foundation/math/Matrix33.h"

namespace Velk
{
namespace
{

/// For turns of less than 120 degrees, where w is large enough to divide by.
Quaternion FromPositiveTrace(const Matrix33& m, float trace)
{
    // For a rotation, trace + 1 is 4w^2, so the root is 2w. A quarter turn has trace 1, root 1.414
    // and w 0.707.
    const float root = Sqrt(trace + 1.0f);
    const float scale = 0.5f / root;
    return {float((double(m[1][2]) - m[2][1]) * scale), float((double(m[2][0]) - m[0][2]) * scale),
            float((double(m[0][1]) - m[1][0]) * scale), root * 0.5f};
}

/// For wider turns: starts from the largest component of the axis, `i`.
Quaternion FromLargestDiagonal(const Matrix33& m)
{
    int i = m[0][0] < m[1][1] ? 1 : 0;
    if (m[i][i] < m[2][2])
        i = 2;
    // The other two axes follow `i` in cyclic order, 1 giving 2 and 0; any other order would flip
    // the sign of w below.
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;

    // Twice the component `i`, by which the sums and the difference below are divided.
    const float root = Sqrt(float(m[i][i] - (double(m[j][j]) + m[k][k]) + 1.0));
    const float scale = root != 0.0f ? 0.5f / root : root;
    Vector3 axis;
    axis[i] = root * 0.5f;
    axis[j] = float((double(m[i][j]) + m[j][i]) * scale);
    axis[k] = float((double(m[i][k]) + m[k][i]) * scale);
    return {axis.x, axis.y, axis.z, float((double(m[j][k]) - m[k][j]) * scale)};
}

} // namespace

Quaternion Quaternion::FromMatrix33(const Matrix33& rotation)
{
    const float trace = float(double(rotation[0][0]) + rotation[1][1] + rotation[2][2]);
    return trace > 0.0f ? FromPositiveTrace(rotation, trace) : FromLargestDiagonal(rotation);
}

float Quaternion::DotProduct(const Quaternion& a, const Quaternion& b)
{
    return float(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w);
}

bool Quaternion::IsNearlyEqual(const Quaternion& a, const Quaternion& b)
{
    // A squared length, so the limit is a distance of about 0.003.
    constexpr float maxDistanceSquared = 0.00001f;
    const Quaternion difference = a - b;
    return DotProduct(difference, difference) < maxDistanceSquared;
}

Quaternion Quaternion::NLerp(const Quaternion& from, const Quaternion& to, float t)
{
    // Takes the signs as given: choosing the nearer of `to` and `-to` is left to the caller, as
    // Slerp does.
    Quaternion result = from + (to - from) * t;
    result.Normalize();
    return result;
}

Quaternion Quaternion::Slerp(const Quaternion& from, Quaternion to, float t)
{
    float cosine = DotProduct(from, to);
    // Both signs of `to` are the same rotation, but the positive cosine has the shorter arc: -0.5
    // becomes 0.5, an angle of 60 degrees instead of 120.
    if (cosine < 0.0f)
    {
        to = -to;
        cosine = -cosine;
    }

    // A short arc is as good as its chord, and its sine would be too small to divide by.
    constexpr float shortArcCosine = 0.95f;
    if (cosine >= shortArcCosine)
        return NLerp(from, to, t);

    const float angle = ACos(cosine);
    const double sine = Sin(angle);
    // At t = 0 the weights over the sine are 1 and 0, at t = 1 they are 0 and 1.
    const double fromWeight = Sin(float((1.0 - t) * angle));
    const double toWeight = Sin(t * angle);
    const auto blend = [&](float a, float b) { return float((fromWeight * a + toWeight * b) / sine); };
    return {blend(from.x, to.x), blend(from.y, to.y), blend(from.z, to.z), blend(from.w, to.w)};
}

void Quaternion::Normalize()
{
    const float length = Sqrt(DotProduct(*this, *this));
    *this = length > Vector3::minNormalizableLength ? *this * (1.0f / length) : Quaternion{0.0f, 0.0f, 0.0f, 0.0f};
}

Vector3 Quaternion::Rotate(const Vector3& vector) const
{
    const Vector3 axis{x, y, z};
    // The product q v q* written as two cross products. For a half turn w is 0, so a vector across
    // the axis gains -2 times itself and ends up reversed.
    const Vector3 sideways = Vector3::CrossProduct(axis, vector);
    const Vector3 inward = Vector3::CrossProduct(axis, sideways);
    return vector + sideways * (2.0f * w) + inward * 2.0f;
}

Matrix33 Quaternion::ToMatrix33() const
{
    const double x2 = 2.0 * x;
    const double y2 = 2.0 * y;
    const double z2 = 2.0 * z;
    return {.right = {float(1.0 - (y * y2 + z * z2)), float(x * y2 + w * z2), float(x * z2 - w * y2)},
            .up = {float(x * y2 - w * z2), float(1.0 - (x * x2 + z * z2)), float(y * z2 + w * x2)},
            .forward = {float(x * z2 + w * y2), float(y * z2 - w * x2), float(1.0 - (x * x2 + y * y2))}};
}

} // namespace Velk
