#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "platform/devices/headless/graphics/EffectStyle.h"

#include <optional>
#include <vector>

namespace Velk
{

/// The colours and depths of the back buffer or of a render target. It begins black, and as deep as can be.
class Canvas
{
public:
    explicit Canvas(Size size);

    const Bitmap& GetBitmap() const { return bitmap; }

    /// The part of the area that lies on the canvas.
    Rectangle Clip(const Rectangle& area) const;

    void Clear(const Rectangle& area, std::optional<Color> color);

    /// Whether something at this depth shows; when it does and the mode says so, it hides what lies behind.
    bool TestDepth(Point pixel, float depth, EffectStyle::Depth mode);

    void Blend(Point pixel, const Color& color, EffectStyle::Blend mode);

private:
    float& GetDepth(Point pixel) { return depths[std::size_t(pixel.y) * bitmap.GetSize().width + pixel.x]; }

    Bitmap bitmap;
    std::vector<float> depths;
};

/// The part that two areas share; when there is none, its width or height is 0.
Rectangle GetOverlap(const Rectangle& a, const Rectangle& b);

Color ToColor(Pixel pixel);

/// Channel by channel.
Color Modulate(const Color& a, const Color& b);

} // namespace Velk
