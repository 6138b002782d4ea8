#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"

#include <array>

namespace Velk
{

struct TexCoord
{
    bool operator==(const TexCoord&) const = default;

    float u = 0.0f;
    float v = 0.0f;
};

/// The part of a texture that a quad shows; all of it by default.
struct QuadTexCoords
{
    static constexpr QuadTexCoords FromEdges(float left, float top, float right, float bottom)
    {
        return {{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}};
    }

    /// The whole texture when that has no size.
    static QuadTexCoords FromPixels(const Rectangle& pixels, Size textureSize);

    bool operator==(const QuadTexCoords&) const = default;

    void FlipHorizontally();
    void FlipVertically();

    /// Top left, top right, bottom right, bottom left.
    std::array<TexCoord, 4> corners = {{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
};

} // namespace Velk
