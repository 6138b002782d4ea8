#include "platform/devices/headless/graphics/painter/ShadedVertex.h"

#include <cmath>

namespace Velk
{

ShadedVertex ShadedVertex::operator*(double weight) const
{
    const auto share = float(weight);
    const Color weighted(color.red * share, color.green * share, color.blue * share, color.alpha * share);
    return {x * weight, y * weight, z * weight, w * weight, u * weight, v * weight, weighted};
}

ShadedVertex ShadedVertex::operator+(const ShadedVertex& other) const
{
    const Color sum(color.red + other.color.red, color.green + other.color.green, color.blue + other.color.blue,
                    color.alpha + other.color.alpha);
    return {x + other.x, y + other.y, z + other.z, w + other.w, u + other.u, v + other.v, sum};
}

bool ShadedVertex::IsFinite() const
{
    return std::isfinite(x + y + z + w + u + v);
}

} // namespace Velk
