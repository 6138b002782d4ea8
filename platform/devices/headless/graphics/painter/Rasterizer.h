#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "platform/devices/graphics/Viewport.h"
#include "platform/devices/headless/graphics/EffectStyle.h"
#include "platform/devices/headless/graphics/painter/Canvas.h"
#include "platform/devices/headless/graphics/painter/Sampler.h"
#include "platform/devices/headless/graphics/painter/ShadedVertex.h"

namespace Velk
{

/// Paints the lines and triangles of one draw: clipped, perspective-correct, depth-tested and blended.
/// One with a vertex that is not finite is left out.
class Rasterizer
{
public:
    /// A pixel's colour is that of the vertices times both textures.
    Rasterizer(Canvas& canvas, const Viewport& viewport, const EffectStyle& style, Sampler firstTexture,
               Sampler secondTexture);

    /// Leaves out the last pixel, so that lines which join paint the joint once.
    void DrawLine(ShadedVertex from, ShadedVertex to);

    /// A pixel whose centre lies on an edge belongs to the triangle below or to the right of that edge.
    void DrawTriangle(const ShadedVertex& a, const ShadedVertex& b, const ShadedVertex& c);

private:
    void FillTriangle(const ShadedVertex& a, const ShadedVertex& b, const ShadedVertex& c);
    void PaintPixel(Point pixel, const ShadedVertex& fragment);

    Canvas& canvas;
    Viewport viewport;
    Rectangle area; ///< The part of the viewport that lies on the canvas.
    EffectStyle style;
    Sampler firstTexture;
    Sampler secondTexture;
};

} // namespace Velk
