/*
 * Adds, subtracts and measures pixel positions. Negation and the compound operators go through +
 * and -, so they wrap at the ends of the int range just as those do.
 */
#pragma once

#include "engine/foundation/math/Scalar.h"

namespace Velk
{

/// A position or an offset in pixels; y runs down the screen.
struct Point
{
    static float GetDistance(Point a, Point b)
    {
        // The subtraction is done in double, because the difference of two far-apart ints can
        // overflow an int.
        const double across = double(a.x) - b.x;
        const double down = double(a.y) - b.y;
        return Sqrt(float(across * across + down * down));
    }

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {WrappingAdd(x, other.x), WrappingAdd(y, other.y)}; }
    constexpr Point operator-(Point other) const
    {
        return {WrappingSubtract(x, other.x), WrappingSubtract(y, other.y)};
    }
    constexpr Point operator-() const { return Point{} - *this; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    int x = 0;
    int y = 0;
};

} // namespace Velk
