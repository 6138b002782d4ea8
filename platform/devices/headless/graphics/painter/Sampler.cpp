/*
 * Blends the four texels around a texture coordinate, first along two rows and then between them,
 * within a single mip level. ChooseLevel sets the level that later Sample calls read; until it is
 * called they read the first.
 */
#include "platform/devices/headless/graphics/painter/Sampler.h"

#include "engine/foundation/math/Scalar.h"
#include "platform/devices/headless/graphics/painter/Canvas.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The two texels whose centres lie either side of a coordinate.
struct TexelPair
{
    int before = 0;
    int after = 0;
    float shareOfAfter = 0.0f;
};

TexelPair FindTexels(double coordinate, int extent, Sampler::Edges edges)
{
    const bool wraps = edges == Sampler::Edges::Wrap;
    const double inside = wraps ? coordinate - std::floor(coordinate) : Clamp(coordinate, 0.0, 1.0);
    // Texel centres lie at half positions, hence the shift. With an extent of 4, coordinate 0
    // gives -0.5, so the texels are -1 and 0 with equal shares.
    const double position = inside * extent - 0.5;
    const int before = ToInt(std::floor(position));
    // Since before is never less than -1, adding one extent is enough to keep the remainder from
    // being negative: -1 wraps to 3 of 4, or clamps to 0.
    const auto bringInside = [&](int texel) { return wraps ? (texel + extent) % extent : Clamp(texel, 0, extent - 1); };
    return {bringInside(before), bringInside(before + 1), float(position - before)};
}

} // namespace

void Sampler::ChooseLevel(double texturePerPixel)
{
    if (levels.empty())
        return;
    // For a 256 by 256 first level, a pixel covering 1/4096 of the texture spans 16 texels; log2
    // gives 4, halved to level 2.
    const double texelsPerPixel = texturePerPixel * double(levels.front().GetPixels().size());
    // Each level has a quarter of the texels of the one before.
    level = Clamp(ToInt(std::round(std::log2(texelsPerPixel) / 2.0)), 0, int(levels.size()) - 1);
}

Color Sampler::Sample(double u, double v) const
{
    if (levels.empty())
        return {};

    const Bitmap& bitmap = levels[level];
    const TexelPair columns = FindTexels(u, bitmap.GetSize().width, edges);
    const TexelPair rows = FindTexels(v, bitmap.GetSize().height, edges);
    const auto sampleRow = [&](int y) {
        return Color::Lerp(ToColor(bitmap.At(columns.before, y)), ToColor(bitmap.At(columns.after, y)),
                           columns.shareOfAfter);
    };
    return Color::Lerp(sampleRow(rows.before), sampleRow(rows.after), rows.shareOfAfter);
}

} // namespace Velk
