#pragma once

namespace Velk
{

struct Matrix33;
struct Vector3;

/// A rotation in the form that interpolates well; otherwise rotations are kept as matrices. The identity by default.
struct Quaternion
{
    static Quaternion FromMatrix33(const Matrix33& rotation);

    static float DotProduct(const Quaternion& a, const Quaternion& b);

    /// Compares the components, so a quaternion differs from its negation although both are one rotation.
    static bool IsNearlyEqual(const Quaternion& a, const Quaternion& b);

    /// Interpolates along the chord and normalises.
    static Quaternion NLerp(const Quaternion& from, const Quaternion& to, float t);

    /// Interpolates along the shorter arc at a constant rate.
    static Quaternion Slerp(const Quaternion& from, Quaternion to, float t);

    constexpr bool operator==(const Quaternion&) const = default;
    constexpr Quaternion operator-() const { return {-x, -y, -z, -w}; }
    constexpr Quaternion operator*(float scale) const { return {x * scale, y * scale, z * scale, w * scale}; }

    constexpr Quaternion operator+(const Quaternion& other) const
    {
        return {x + other.x, y + other.y, z + other.z, w + other.w};
    }

    constexpr Quaternion operator-(const Quaternion& other) const
    {
        return {x - other.x, y - other.y, z - other.z, w - other.w};
    }

    /// Like a vector, a very short quaternion becomes zero.
    void Normalize();

    // Both take the quaternion to be normalised.
    Vector3 Rotate(const Vector3& vector) const;
    Matrix33 ToMatrix33() const;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

} // namespace Velk
