/*
 * Wraps integers, takes trigonometry and logarithms in double before rounding to float, and maps
 * values along lines.
 */
#include "engine/foundation/math/Scalar.h"

#include <cstdint>

namespace Velk
{

int WrapInt(int value, int min, int max)
{
    if (max < min)
        return min;
    // Both ends belong to the range, whose count can exceed an int. In [0, 359] it is 360: 370
    // gives 10, and -1 leaves a remainder of -1, which is raised to 359.
    const std::int64_t range = std::int64_t(max) - min + 1;
    const std::int64_t remainder = (std::int64_t(value) - min) % range;
    return int(min + (remainder < 0 ? remainder + range : remainder));
}

float Sin(float angle)
{
    return float(std::sin(double(angle)));
}

float Cos(float angle)
{
    return float(std::cos(double(angle)));
}

float ACos(float cosine)
{
    return float(std::acos(double(cosine)));
}

float ATan2(float y, float x)
{
    return float(std::atan2(double(y), double(x)));
}

float Log(float value)
{
    return float(std::log(double(value)));
}

float MapRange(float outFrom, float inFrom, float outTo, float inTo, float x)
{
    const float slope = float((double(outTo) - outFrom) / (double(inTo) - inFrom));
    const float intercept = float(outTo - double(inTo) * slope);
    return float(double(slope) * x + intercept);
}

float MapRangeClamped(float outFrom, float inFrom, float outTo, float inTo, float x)
{
    return Clamp(MapRange(outFrom, inFrom, outTo, inTo, x), Min(outFrom, outTo), Max(outFrom, outTo));
}

float GetChordLength(float radius, float distance)
{
    if (radius <= 0.0f)
        return 0.0f;
    // Radius 5 at distance 3 gives cosine 0.6, sine 0.8 and length 8. The clamp turns a distance
    // beyond the radius into angle 0, hence length 0.
    const float halfAngle = ACos(Clamp(distance / radius, -1.0f, 1.0f));
    return float(2.0 * radius * Sin(halfAngle));
}

} // namespace Velk
