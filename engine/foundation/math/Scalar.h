#pragma once

// Functions of single numbers. Their roundings, ties and treatment of NaN are part of the network protocol, so the
// simulation uses these and not their namesakes in the standard library.

#include <cmath>
#include <limits>
#include <numbers>

namespace Velk
{

constexpr float pi = std::numbers::pi_v<float>;
constexpr float twoPi = 2.0f * pi;
constexpr float halfPi = 0.5f * pi;
constexpr float radiansPerDegree = float(std::numbers::pi / 180.0);
constexpr float degreesPerRadian = float(180.0 / std::numbers::pi);
constexpr float lowDegreesPerRadian = 180.0f / pi; ///< One bit less. Some files' angles are written with it.

constexpr float maxFloat = std::numeric_limits<float>::max();
constexpr int maxInt = std::numeric_limits<int>::max();
constexpr int minInt = std::numeric_limits<int>::min();

/// The one conversion to int: truncates toward zero, saturates at the ends of the range and turns NaN into 0.
constexpr int ToInt(double value)
{
    if (value >= maxInt)
        return maxInt;
    if (value > minInt)
        return static_cast<int>(value);
    return value < 0.0 ? minInt : 0;
}

inline int FloorToInt(float value)
{
    return ToInt(std::floor(value));
}

inline int CeilToInt(float value)
{
    return ToInt(std::ceil(value));
}

/// Arithmetic modulo 2^32, for numbers that come from a file or a peer.
constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

constexpr int WrappingSubtract(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

/// The most negative int stays itself.
constexpr int AbsInt(int value)
{
    return value < 0 ? WrappingSubtract(0, value) : value;
}

constexpr bool IsOdd(int value)
{
    return value % 2 != 0;
}

/// Brings the value into [min, max] by whole turns of that range. An empty range gives `min`.
int WrapInt(int value, int min, int max);

/// Ties and NaN give `a`.
template<class T>
constexpr T Min(T a, T b)
{
    return b < a ? b : a;
}

/// Ties and NaN give `b`.
template<class T>
constexpr T Max(T a, T b)
{
    return a > b ? a : b;
}

/// NaN passes unchanged. The bounds may cross, and then the lower one is tried first.
template<class T>
constexpr T Clamp(T value, T low, T high)
{
    if (low > value)
        return low;
    return high < value ? high : value;
}

inline float Abs(float value)
{
    return std::fabs(value);
}

/// +1 or -1 by the sign bit, so -0 gives -1.
inline float Sign(float value)
{
    return std::copysign(1.0f, value);
}

inline bool IsNearlyEqual(float a, float b, float tolerance)
{
    return std::fabs(double(a) - b) < tolerance;
}

constexpr float Square(float value)
{
    return value * value;
}

inline float Sqrt(float value)
{
    return std::sqrt(value);
}

// These must stay out of line: given a constant argument, a compiler would work the result out with its own
// mathematics, whose last bit can differ from that of the library that the other peers call.
float Sin(float angle);
float Cos(float angle);
float ACos(float cosine);
float ATan2(float y, float x);
float Log(float value);

/// One step toward the target, of at most `maxStep`.
constexpr float MoveToward(float value, float target, float maxStep)
{
    return Clamp(target, value - maxStep, value + maxStep);
}

/// `t` is not clamped.
constexpr float Lerp(float from, float to, float t)
{
    return float(from + (double(to) - from) * t);
}

/// The value at `x` of the straight line through (inFrom, outFrom) and (inTo, outTo).
float MapRange(float outFrom, float inFrom, float outTo, float inTo, float x);

/// `MapRange`, kept between `outFrom` and `outTo`, either of which may be the larger.
float MapRangeClamped(float outFrom, float inFrom, float outTo, float inTo, float x);

/// The length of the chord that passes a circle's centre at the given distance.
float GetChordLength(float radius, float distance);

} // namespace Velk
