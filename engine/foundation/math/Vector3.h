#pragma once

#include "engine/foundation/math/Scalar.h"

#include <cmath>

namespace Velk
{

struct Matrix33;
struct Matrix44;

/// A point or a direction in space. It is a row vector, and so stands on the left of a matrix: `vector * matrix`.
/// Every operation rounds its result to floats, so `a + b * t` rounds twice.
struct Vector3
{
    /// A vector no longer than this has no direction, and normalises to zero.
    static constexpr float minNormalizableLength = 0.01f;

    /// How far from 1 the length of a vector normalised in floats may stray: their rounding takes it some 1e-7 away.
    static constexpr float unitLengthTolerance = 1e-3f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    static constexpr Vector3 UnitX() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 UnitY() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 UnitZ() { return {0.0f, 0.0f, 1.0f}; }

    static constexpr float DotProduct(const Vector3& a, const Vector3& b) { return float(DotUnrounded(a, b)); }

    /// The dot product as one term of a longer expression, which is rounded only as a whole.
    static constexpr double DotUnrounded(const Vector3& a, const Vector3& b)
    {
        return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    }

    /// The dot product of two unit vectors, safe to hand to `ACos`.
    static constexpr float DotClamped(const Vector3& a, const Vector3& b)
    {
        return Clamp(DotProduct(a, b), -1.0f, 1.0f);
    }

    static constexpr Vector3 CrossProduct(const Vector3& a, const Vector3& b)
    {
        return {float(double(a.y) * b.z - double(a.z) * b.y), float(double(a.z) * b.x - double(a.x) * b.z),
                float(double(a.x) * b.y - double(a.y) * b.x)};
    }

    static constexpr Vector3 Lerp(const Vector3& from, const Vector3& to, float t) { return from + (to - from) * t; }

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
    constexpr Vector3& operator-=(const Vector3& other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float scale) { return *this = *this * scale; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector3 operator*(float scale, const Vector3& vector) { return vector * scale; }

    /// Axis 0, 1 or 2.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float GetLengthSquared() const { return DotProduct(*this, *this); }
    float GetLength() const { return Sqrt(GetLengthSquared()); }
    float GetLengthXY() const { return Sqrt(float(double(x) * x + double(y) * y)); }

    Vector3 GetNormalized() const
    {
        const float length = GetLength();
        return length > minNormalizableLength ? *this * (1.0f / length) : Vector3{};
    }

    void Normalize() { *this = GetNormalized(); }

    /// Whether the vector is a direction, of length 1 within the rounding of a normalised one.
    bool IsUnitLength() const { return Abs(GetLength() - 1.0f) <= unitLengthTolerance; }

    /// Normalises however short the vector is. For drawing: the simulation depends on the threshold of GetNormalized.
    Vector3 GetDirection() const
    {
        const float length = GetLength();
        return std::isnormal(length) ? *this / length : Vector3{};
    }

    /// A loose test, which tells a direction from a zero or an unscaled vector.
    bool IsNormalized() const;

    void ClampLength(float maxLength);

    /// The part of this vector that lies along the direction, which need not be a unit vector.
    Vector3 ProjectOnto(const Vector3& direction) const;
    Vector3 ProjectOntoPlane(const Vector3& normal) const;

    /// Some vector at right angles to this one; not normalised.
    Vector3 GetPerpendicular() const;

    static Vector3 Transform(const Vector3& vector, const Matrix33& matrix);
    void MultiplyByMatrix33(const Matrix33& matrix);

    /// Applies the matrix's rotation and scale, then its translation.
    void TransformPoint(const Matrix44& matrix);

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// How far `from` must turn about the axis to reach `to`, in [0, 2 pi].
float GetAngleAroundAxis(const Vector3& from, const Vector3& to, const Vector3& axis);

/// The same turn the short way round, in [-pi, pi].
float GetSignedAngleAroundAxis(const Vector3& from, const Vector3& to, const Vector3& axis);

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& start, const Vector3& end);

/// The spline through four points, which runs from `p1` at t = 0 to `p2` at t = 1.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);

} // namespace Velk
