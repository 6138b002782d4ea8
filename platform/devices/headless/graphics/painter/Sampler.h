#pragma once

#include "engine/foundation/math/Color.h"
#include "platform/devices/graphics/images/Bitmap.h"

#include <span>

namespace Velk
{

/// Reads a texture, bilinearly, from one of its mip levels at a time.
class Sampler
{
public:
    enum class Edges
    {
        Clamp,
        Wrap
    };

    /// Without levels it reads white. The levels are borrowed.
    Sampler(std::span<const Bitmap> levels, Edges edges) : levels(levels), edges(edges) {}

    /// Takes the level whose texels come closest in size to a pixel that covers this share of the texture.
    void ChooseLevel(double texturePerPixel);

    Color Sample(double u, double v) const;

private:
    std::span<const Bitmap> levels;
    Edges edges;
    int level = 0;
};

} // namespace Velk
