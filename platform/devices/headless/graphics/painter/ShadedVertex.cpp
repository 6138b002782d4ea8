/*
 * Scales and adds whole vertices member by member, so that a * 0.25 + b * 0.75 mixes position,
 * texture coordinates and both colours in the same proportion.
 */
#include "platform/devices/headless/graphics/painter/ShadedVertex.h"

#include <cmath>

namespace Velk
{

namespace
{

Color Scale(const Color& color, float share)
{
    return {color.red * share, color.green * share, color.blue * share, color.alpha * share};
}

Color Add(const Color& a, const Color& b)
{
    return {a.red + b.red, a.green + b.green, a.blue + b.blue, a.alpha + b.alpha};
}

} // namespace

ShadedVertex ShadedVertex::operator*(double weight) const
{
    const auto share = float(weight);
    return {x * weight, y * weight, z * weight,          w * weight,
            u * weight, v * weight, Scale(color, share), Scale(added, share)};
}

ShadedVertex ShadedVertex::operator+(const ShadedVertex& other) const
{
    return {x + other.x,
            y + other.y,
            z + other.z,
            w + other.w,
            u + other.u,
            v + other.v,
            Add(color, other.color),
            Add(added, other.added)};
}

bool ShadedVertex::IsFinite() const
{
    // One sum tests six members, because an infinity or NaN in any of them carries through, and
    // opposite infinities make NaN. The colours are not tested.
    return std::isfinite(x + y + z + w + u + v);
}

} // namespace Velk
