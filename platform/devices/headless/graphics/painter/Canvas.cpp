/*
 * Holds the colours and depths of a canvas and changes them. A pixel of a line or triangle first
 * passes TestDepth, which may store its depth, and then goes through Blend, which mixes it with
 * the stored colour. Both expect a position on the canvas, which is what Clip is for.
 */
#include "platform/devices/headless/graphics/painter/Canvas.h"

#include "engine/foundation/math/Scalar.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr float farthestDepth = 1.0f;

std::uint8_t ToChannel(float value)
{
    // Clamped before the cast, since a value beyond 0 to 1 would otherwise wrap around in 8 bits.
    return std::uint8_t(Clamp<int>(ToInt(value * Pixel::maxChannel + 0.5), 0, Pixel::maxChannel));
}

Pixel ToPixel(const Color& color)
{
    return {ToChannel(color.blue), ToChannel(color.green), ToChannel(color.red), ToChannel(color.alpha)};
}

} // namespace

Canvas::Canvas(Size size) : bitmap(size), depths(bitmap.GetPixels().size(), farthestDepth) {}

Rectangle Canvas::Clip(const Rectangle& area) const
{
    return GetOverlap(Rectangle::FromPositionAndSize({}, bitmap.GetSize()), area);
}

void Canvas::Clear(const Rectangle& area, std::optional<Color> color)
{
    const Rectangle clipped = Clip(area);
    // An area right of the canvas keeps its rows though it has no width, and its left would index
    // past the row.
    if (clipped.GetWidth() == 0)
        return;
    for (int y = clipped.top; y < clipped.bottom; ++y)
    {
        std::fill_n(&GetDepth({clipped.left, y}), clipped.GetWidth(), farthestDepth);
        if (color)
            std::fill_n(&bitmap.At(clipped.left, y), clipped.GetWidth(), ToPixel(*color));
    }
}

bool Canvas::TestDepth(Point pixel, float depth, EffectStyle::Depth mode)
{
    if (mode == EffectStyle::Depth::Ignore)
        return true;
    float& nearest = GetDepth(pixel);
    // An equal depth passes, so of two draws at the same depth the later one shows.
    if (depth > nearest)
        return false;
    if (mode == EffectStyle::Depth::TestAndWrite)
        nearest = depth;
    return true;
}

void Canvas::Blend(Point pixel, const Color& color, EffectStyle::Blend mode)
{
    Pixel& stored = bitmap.At(pixel.x, pixel.y);
    const Color behind = ToColor(stored);
    // With alpha 0.25, Alpha keeps 0.75 of what is behind, Additive keeps all of it, and both add
    // 0.25 of the colour; Opaque replaces it.
    const float added = mode == EffectStyle::Blend::Opaque ? 1.0f : Clamp(color.alpha, 0.0f, 1.0f);
    const float kept = mode == EffectStyle::Blend::Additive ? 1.0f : 1.0f - added;
    stored = ToPixel({behind.red * kept + color.red * added, behind.green * kept + color.green * added,
                      behind.blue * kept + color.blue * added, behind.alpha * kept + added});
}

Rectangle GetOverlap(const Rectangle& a, const Rectangle& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    // The outer max keeps sizes from going negative: 0 to 10 and 20 to 30 give 20 to 20.
    return {left, top, std::max(left, std::min(a.right, b.right)), std::max(top, std::min(a.bottom, b.bottom))};
}

Color ToColor(Pixel pixel)
{
    constexpr float step = 1.0f / Pixel::maxChannel;
    return {pixel.red * step, pixel.green * step, pixel.blue * step, pixel.alpha * step};
}

Color Modulate(const Color& a, const Color& b)
{
    return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
}

} // namespace Velk
