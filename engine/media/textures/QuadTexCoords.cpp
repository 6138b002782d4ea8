/*
 * Turns pixel rectangles into texture coordinates and mirrors them by swapping between corners.
 */
#include "engine/media/textures/QuadTexCoords.h"

#include <utility>

namespace Velk
{

QuadTexCoords QuadTexCoords::FromPixels(const Rectangle& pixels, Size textureSize)
{
    // Keeps the divisions below from dividing by zero.
    if (textureSize.width == 0 || textureSize.height == 0)
        return {};

    const float width = float(textureSize.width);
    const float height = float(textureSize.height);
    // Pixels 64 to 128 on a texture 256 wide become u from 0.25 to 0.5.
    return FromEdges(float(pixels.left) / width, float(pixels.top) / height, float(pixels.right) / width,
                     float(pixels.bottom) / height);
}

void QuadTexCoords::FlipHorizontally()
{
    auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
    // Swapping u is enough, as FromEdges gives both corners of a row the same v.
    std::swap(topLeft.u, topRight.u);
    std::swap(bottomLeft.u, bottomRight.u);
}

void QuadTexCoords::FlipVertically()
{
    auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
    std::swap(topLeft, bottomLeft);
    std::swap(topRight, bottomRight);
}

} // namespace Velk
