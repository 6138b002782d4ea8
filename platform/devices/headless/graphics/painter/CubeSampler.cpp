#include "platform/devices/headless/graphics/painter/CubeSampler.h"

#include "platform/devices/graphics/TextureDescription.h"
#include "platform/devices/headless/graphics/painter/Sampler.h"

#include <cmath>

namespace Velk
{
namespace
{

/// Where a direction meets the cube: its face, and the face's coordinates from 0 to 1, the first row at v = 0.
struct CubePoint
{
    int face = 0;
    double u = 0.0;
    double v = 0.0;
};

CubePoint FindCubePoint(const Vector3& direction)
{
    const double x = direction.x;
    const double y = direction.y;
    const double z = direction.z;
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    const double az = std::abs(z);

    // The coordinates across the face, and the length along its axis, as the cards' rule has them.
    int face = 0;
    double across = 0.0;
    double down = 0.0;
    double major = 0.0;
    if (ax >= ay && ax >= az)
    {
        face = x >= 0.0 ? 0 : 1;
        across = x >= 0.0 ? -z : z;
        down = -y;
        major = ax;
    }
    else if (ay >= az)
    {
        face = y >= 0.0 ? 2 : 3;
        across = x;
        down = y >= 0.0 ? z : -z;
        major = ay;
    }
    else
    {
        face = z >= 0.0 ? 4 : 5;
        across = z >= 0.0 ? x : -x;
        down = -y;
        major = az;
    }
    if (!(major > 0.0))
        return {};
    return {face, (across / major + 1.0) / 2.0, (down / major + 1.0) / 2.0};
}

} // namespace

Color CubeSampler::Sample(const Vector3& direction) const
{
    if (std::ssize(faces) != TextureDescription::cubeFaceCount)
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const CubePoint point = FindCubePoint(direction);
    return Sampler({&faces[point.face], 1}, Sampler::Edges::Clamp).Sample(point.u, point.v);
}

} // namespace Velk
