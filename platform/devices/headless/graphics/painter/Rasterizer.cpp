#include "platform/devices/headless/graphics/painter/Rasterizer.h"

#include "engine/foundation/math/Scalar.h"
#include "platform/devices/graphics/images/Image.h"
#include "platform/devices/headless/graphics/painter/Clipping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Velk
{
namespace
{

/// Positions snap to a fine grid, on which it is exact whether a pixel lies inside a triangle.
constexpr int stepsPerPixel = 256;

/// Clipping keeps positions well within this; only rounding errors of huge triangles do not.
constexpr int maxSteps = 2 * Image::maxExtent * stepsPerPixel;

struct GridPoint
{
    static GridPoint FromPixel(Point pixel) { return {pixel.x * stepsPerPixel, pixel.y * stepsPerPixel}; }

    static GridPoint FromVertex(const ShadedVertex& vertex)
    {
        const auto snap = [](double pixels) {
            return Clamp(ToInt(std::round(pixels * stepsPerPixel)), -maxSteps, maxSteps);
        };
        return {snap(vertex.x / vertex.w), snap(vertex.y / vertex.w)};
    }

    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// An edge of a clockwise triangle.
struct Edge
{
    /// Twice the area of the triangle that the point makes with the edge; positive on the inner side.
    std::int64_t GetArea(GridPoint point) const
    {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    bool IsTopOrLeft() const { return to.y < from.y || (to.y == from.y && to.x > from.x); }
    bool Admits(GridPoint point) const { return GetArea(point) >= (IsTopOrLeft() ? 0 : 1); }

    GridPoint from;
    GridPoint to;
};

Rectangle GetPixelBounds(GridPoint a, GridPoint b, GridPoint c)
{
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    return {int(left / stepsPerPixel), int(top / stepsPerPixel), int(right / stepsPerPixel) + 1,
            int(bottom / stepsPerPixel) + 1};
}

/// The area of the triangle in the texture over its area in pixels.
double GetTexturePerPixel(const ShadedVertex& a, const ShadedVertex& b, const ShadedVertex& c, std::int64_t gridArea)
{
    const double textureArea = std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v));
    return textureArea * stepsPerPixel * stepsPerPixel / double(gridArea);
}

} // namespace

Rasterizer::Rasterizer(Canvas& canvas, const Viewport& viewport, const EffectStyle& style, Sampler firstTexture,
                       Sampler secondTexture)
    : canvas(canvas), viewport(viewport), area(canvas.Clip(viewport.area)), style(style), firstTexture(firstTexture),
      secondTexture(secondTexture)
{}

void Rasterizer::DrawLine(ShadedVertex from, ShadedVertex to)
{
    if (!from.IsFinite() || !to.IsFinite() || !ClipLine(from, to, area) || from.w <= 0.0 || to.w <= 0.0)
        return;

    const GridPoint start = GridPoint::FromVertex(from);
    const GridPoint end = GridPoint::FromVertex(to);
    const double length = double(std::max(std::abs(end.x - start.x), std::abs(end.y - start.y))) / stepsPerPixel;
    for (int step = 0; step < length; ++step)
    {
        // Equal steps on the screen are unequal steps along the line.
        const double fromWeight = (length - step) / from.w;
        const double toWeight = step / to.w;
        const double sum = fromWeight + toWeight;
        const ShadedVertex fragment = from * (fromWeight / sum) + to * (toWeight / sum);

        const GridPoint position = GridPoint::FromVertex(fragment);
        const auto toPixel = [](std::int64_t steps) { return FloorToInt(float(steps) / stepsPerPixel + 0.5f); };
        const Point pixel = {toPixel(position.x), toPixel(position.y)};
        if (pixel.x >= area.left && pixel.x < area.right && pixel.y >= area.top && pixel.y < area.bottom)
            PaintPixel(pixel, fragment);
    }
}

void Rasterizer::DrawTriangle(const ShadedVertex& a, const ShadedVertex& b, const ShadedVertex& c)
{
    if (!a.IsFinite() || !b.IsFinite() || !c.IsFinite())
        return;
    const ClippedPolygon polygon = ClipTriangle(a, b, c, area);
    if (std::ranges::any_of(polygon, [](const ShadedVertex& corner) { return corner.w <= 0.0; }))
        return;

    for (int corner = 2; corner < polygon.GetCount(); ++corner)
    {
        FillTriangle(polygon[0], polygon[corner - 1], polygon[corner]);
        if (style.cull == EffectStyle::Cull::None)
            FillTriangle(polygon[0], polygon[corner], polygon[corner - 1]);
    }
}

/// Fills it only when its corners run clockwise.
void Rasterizer::FillTriangle(const ShadedVertex& a, const ShadedVertex& b, const ShadedVertex& c)
{
    const GridPoint pointA = GridPoint::FromVertex(a);
    const GridPoint pointB = GridPoint::FromVertex(b);
    const GridPoint pointC = GridPoint::FromVertex(c);
    const Edge facingA = {pointB, pointC};
    const Edge facingB = {pointC, pointA};
    const Edge facingC = {pointA, pointB};
    const std::int64_t gridArea = facingA.GetArea(pointA);
    if (gridArea <= 0)
        return;

    const double texturePerPixel = GetTexturePerPixel(a, b, c, gridArea);
    firstTexture.ChooseLevel(texturePerPixel);
    secondTexture.ChooseLevel(texturePerPixel);

    const Rectangle bounds = GetOverlap(area, GetPixelBounds(pointA, pointB, pointC));
    for (int y = bounds.top; y < bounds.bottom; ++y)
    {
        for (int x = bounds.left; x < bounds.right; ++x)
        {
            const GridPoint center = GridPoint::FromPixel({x, y});
            if (!facingA.Admits(center) || !facingB.Admits(center) || !facingC.Admits(center))
                continue;
            // Dividing by w turns shares of the triangle on the screen into shares of the triangle in space.
            const double weightA = double(facingA.GetArea(center)) / a.w;
            const double weightB = double(facingB.GetArea(center)) / b.w;
            const double weightC = double(facingC.GetArea(center)) / c.w;
            const double sum = weightA + weightB + weightC;
            PaintPixel({x, y}, a * (weightA / sum) + b * (weightB / sum) + c * (weightC / sum));
        }
    }
}

void Rasterizer::PaintPixel(Point pixel, const ShadedVertex& fragment)
{
    const float depth = Lerp(viewport.minDepth, viewport.maxDepth, float(fragment.z / fragment.w));
    if (!canvas.TestDepth(pixel, depth, style.depth))
        return;
    const Color texel =
        Modulate(firstTexture.Sample(fragment.u, fragment.v), secondTexture.Sample(fragment.u, fragment.v));
    const Color textured = Modulate(fragment.color, texel);
    const Color& added = fragment.added;
    // A target's channels hold no more than full light, and so take none beyond it into the blend.
    const Color lit(std::min(textured.red + added.red, 1.0f), std::min(textured.green + added.green, 1.0f),
                    std::min(textured.blue + added.blue, 1.0f), textured.alpha);
    canvas.Blend(pixel, lit, style.blend);
}

} // namespace Velk
