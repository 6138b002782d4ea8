#pragma once

#include "engine/ui/brushes/Brush.h"

#include <optional>

namespace Velk
{

/// Cuts one picture of a brush into the quads that cover an area. It lives for one call of Brush::Draw.
///
/// Texture coordinates are worked out here and not kept in the brush, because a texture has a size only while a device
/// exists, and brushes are read before there is one.
class BrushPainter
{
public:
    BrushPainter(const Brush::StateInfo& picture, BrushDrawMode mode, const Color& color, float depth,
                 std::optional<float> angle);

    void Draw(const Rectangle& area, const Brush::Margins& stretchMargins) const;

private:
    Rectangle GetCenteredArea(const Rectangle& area) const;
    Rectangle GetStretchedArea(const Rectangle& area, const Brush::Margins& margins) const;

    void DrawWithMargins(const Rectangle& outer, const Brush::Margins& margins) const;
    void DrawTiled(const Rectangle& area) const;
    void DrawPiece(const Rectangle& area, const Rectangle& pixels) const;

    const Brush::StateInfo& picture;
    Size textureSize;
    BrushDrawMode mode;
    Color color;
    float depth;
    std::optional<float> angle;
};

} // namespace Velk
