/*
 * Turns one picture and a target area into quads for the Prim2D batch. Draw picks a path by mode:
 * the stretching modes cut the picture into up to nine pieces, the centred ones use a single
 * piece, and tiling repeats it. Each path ends in DrawPiece, which applies flips, texture and
 * angle, so the paths deal only with whole pixels on the screen and on the texture.
 */
#include "engine/ui/brushes/BrushPainter.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/textures/FileTexture.h"

#include <cstdint>

namespace Velk
{
namespace
{

using enum BrushDrawMode;

struct Interval
{
    int from = 0;
    int to = 0;
};

/// A column or a row of the nine pieces: where it lies on the screen, and where on the texture.
struct Band
{
    Interval screen;
    Interval pixels;
    bool isDrawn = true;
};

/// Both margins, and one pixel between them.
int GetLeastLength(int margin, int oppositeMargin)
{
    // Adding as double keeps two large margins from overflowing int. Margins of 8 and 8 give 17.
    return ToInt(double(margin) + oppositeMargin + 1);
}

} // namespace

// The picture is kept by reference and must outlive the painter.
BrushPainter::BrushPainter(const Brush::StateInfo& picture, BrushDrawMode mode, const Color& color, float depth,
                           std::optional<float> angle)
    : picture(picture), textureSize(picture.texture ? picture.texture->GetSize() : Size()), mode(mode), color(color),
      depth(depth), angle(angle)
{}

void BrushPainter::Draw(const Rectangle& area, const Brush::Margins& stretchMargins) const
{
    switch (mode)
    {
    case StretchBoth:
    case StretchHorizontal:
    case StretchVertical:
    case StretchVerticalFlipHorizontal:
    case StretchVerticalFlipVertical:
        return DrawWithMargins(GetStretchedArea(area, stretchMargins), stretchMargins);
    case Centered:
    case CenteredExactSize:
    case CenteredFlipHorizontal:
    case CenteredFlipVertical:
        return DrawPiece(GetCenteredArea(area), picture.pixelBox);
    case Tiled:
        return DrawTiled(area);
    default:
        return;
    }
}

Rectangle BrushPainter::GetCenteredArea(const Rectangle& area) const
{
    // A 33 by 20 picture centred on 100,50 starts at 84,40, as half of 33 rounds down.
    const Size size = picture.pixelBox.GetSize();
    return Rectangle::FromPositionAndSize(area.GetCenter() - Point{size.width / 2, size.height / 2}, size);
}

Rectangle BrushPainter::GetStretchedArea(const Rectangle& area, const Brush::Margins& margins) const
{
    // An area 10 wide with margins of 8 and 8 grows to 17 from its left edge, so that the two
    // margins do not overlap.
    const Size size = {Max(area.GetWidth(), GetLeastLength(margins.left, margins.right)),
                       Max(area.GetHeight(), GetLeastLength(margins.top, margins.bottom))};
    const Rectangle stretched = Rectangle::FromPositionAndSize(area.GetTopLeft(), size);
    if (mode == StretchBoth)
        return stretched;

    const Rectangle centered = GetCenteredArea(area);
    if (mode == StretchHorizontal)
        return {stretched.left, centered.top, stretched.right, centered.bottom};
    // All three vertical modes take the picture's own width here; the flip waits for DrawPiece.
    return {centered.left, stretched.top, centered.right, stretched.bottom};
}

void BrushPainter::DrawWithMargins(const Rectangle& outer, const Brush::Margins& margins) const
{
    // The same margins shrink the screen area and the pixel box, so border pieces keep their
    // thickness. With margins of 8, an area 100 wide and a box 32 wide, the centre stretches 16
    // pixels over 84.
    const Rectangle inner = margins.Shrink(outer);
    const Rectangle& box = picture.pixelBox;
    const Rectangle innerBox = margins.Shrink(box);
    const int screenHeight = D3D9Device::Get().GetBackBufferSize().height;

    const Band left = {{outer.left, inner.left}, {box.left, innerBox.left}, margins.left > 0};
    const Band right = {{inner.right, outer.right}, {innerBox.right, box.right}, margins.right > 0};
    const Band center = {{inner.left, inner.right}, {innerBox.left, innerBox.right}};
    const Band top = {{outer.top, inner.top}, {box.top, innerBox.top}, margins.top > 0};
    const Band bottom = {{inner.bottom, outer.bottom}, {innerBox.bottom, box.bottom}, margins.bottom > 0};
    // Only the middle row is cut to the screen: -50 to 900 becomes 0 to 768 on a back buffer 768
    // high.
    const Band middle = {{Max(inner.top, 0), Min(inner.bottom, screenHeight)}, {innerBox.top, innerBox.bottom}};

    for (const Band& column : {left, right, center})
    {
        for (const Band& row : {top, bottom, middle})
        {
            if (column.isDrawn && row.isDrawn)
            {
                DrawPiece({column.screen.from, row.screen.from, column.screen.to, row.screen.to},
                          {column.pixels.from, row.pixels.from, column.pixels.to, row.pixels.to});
            }
        }
    }
}

void BrushPainter::DrawTiled(const Rectangle& area) const
{
    const Size tile = picture.pixelBox.GetSize();
    // A step of zero would never end the loops below.
    if (tile.width <= 0 || tile.height <= 0)
        return;

    // 64 bits let the step past the far edge go beyond the range of int.
    for (std::int64_t y = area.top; y < area.bottom; y += tile.height)
    {
        for (std::int64_t x = area.left; x < area.right; x += tile.width)
        {
            // Tiles of 32 over a width of 100 come out as 32, 32, 32 and 4. The pixels are cut to
            // the same size, so the last tile is cropped, not squeezed.
            const Size size = {int(Min<std::int64_t>(tile.width, area.right - x)),
                               int(Min<std::int64_t>(tile.height, area.bottom - y))};
            DrawPiece(Rectangle::FromPositionAndSize({int(x), int(y)}, size),
                      Rectangle::FromPositionAndSize(picture.pixelBox.GetTopLeft(), size));
        }
    }
}

void BrushPainter::DrawPiece(const Rectangle& area, const Rectangle& pixels) const
{
    QuadTexCoords texCoords = QuadTexCoords::FromPixels(pixels, textureSize);
    if (mode == StretchVerticalFlipHorizontal || mode == CenteredFlipHorizontal)
        texCoords.FlipHorizontally();
    else if (mode == StretchVerticalFlipVertical || mode == CenteredFlipVertical)
        texCoords.FlipVertically();

    Prim2D& batch = Prim2D::Get();
    if (batch.GetTexture() != picture.texture.get())
        batch.SetTexture(picture.texture.get());

    // Tests for presence, not value: an angle of 0 also takes the rotated path.
    if (angle)
        batch.AddRotatedRectangle(color, area, *angle, texCoords, depth);
    else
        batch.AddRectangleWithUV(color, area, texCoords, depth);
}

} // namespace Velk
