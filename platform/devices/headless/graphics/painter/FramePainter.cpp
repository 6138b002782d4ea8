/*
 * Replays the steps of a recorded frame onto canvases in memory. Clears and texts change a canvas
 * directly, while a draw has its vertices shaded, its corners listed and its lines or triangles
 * handed to a Rasterizer. Canvases and decoded images are made at first use and kept in maps for
 * as long as the painter lives. Since the steps run in their recorded order, a texture that was
 * drawn to earlier can be read by a later draw.
 */
#include "platform/devices/headless/graphics/painter/FramePainter.h"

#include "engine/foundation/text/Utf.h"
#include "platform/devices/headless/graphics/BuiltInFont.h"
#include "platform/devices/headless/graphics/painter/Canvas.h"
#include "platform/devices/headless/graphics/painter/CubeSampler.h"
#include "platform/devices/headless/graphics/painter/Rasterizer.h"
#include "platform/devices/headless/graphics/painter/Sampler.h"
#include "platform/devices/headless/graphics/painter/VertexShader.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace Velk
{
namespace
{

template<class Vertex>
std::vector<ShadedVertex> ShadeAll(const VertexShader& shader, std::span<const Vertex> vertices)
{
    std::vector<ShadedVertex> shaded;
    shaded.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        shaded.push_back(shader.Shade(vertex));
    return shaded;
}

void PaintGlyph(Canvas& canvas, const BuiltInFont& font, char32_t character, Point topLeft, const Color& color,
                const Rectangle& clipArea)
{
    const Rectangle area = GetOverlap(clipArea, Rectangle::FromPositionAndSize(topLeft, font.GetCellSize()));
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
        {
            // Coverage is looked up relative to the cell's corner, so a glyph cut by the clip area
            // still shows the right part.
            const float coverage = font.GetCoverage(character, Point{x, y} - topLeft);
            canvas.Blend({x, y}, color.WithAlpha(color.alpha * coverage), EffectStyle::Blend::Alpha);
        }
    }
}

class FramePainter
{
public:
    FramePainter(const RecordedFrame& frame, Size backBufferSize) : frame(frame), backBufferSize(backBufferSize) {}

    Bitmap PaintAll();

private:
    void Paint(const RecordedClear& clear);
    void Paint(const RecordedText& text);
    void Paint(const RecordedDraw& draw);

    std::vector<ShadedVertex> ShadeVertices(const RecordedDraw& draw);
    std::vector<int> ListCorners(const RecordedDraw& draw) const;
    Rasterizer MakeRasterizer(const RecordedDraw& draw);

    Canvas& GetCanvas(const SharedTexture& target);
    std::span<const Bitmap> GetLevels(const SharedTexture& texture);
    /// The largest level's faces of a cube; none for another texture.
    std::span<const Bitmap> GetCubeFaces(const SharedTexture& texture);

    const RecordedFrame& frame;
    Size backBufferSize;
    // The null key is the back buffer. A map leaves its elements in place when others are added,
    // which the references and spans handed out rely on.
    std::map<SharedTexture, Canvas> canvases;
    std::map<SharedTexture, std::vector<Bitmap>> decodedImages;
    std::map<SharedTexture, std::vector<Bitmap>> decodedCubeFaces;
};

Bitmap FramePainter::PaintAll()
{
    // The steps Clear, Draw, Draw, Text take clears[0], draws[0], draws[1] and texts[0].
    auto nextClear = frame.GetClears().begin();
    auto nextDraw = frame.GetDraws().begin();
    auto nextText = frame.GetTexts().begin();
    for (const RecordedFrame::Step step : frame.GetSteps())
    {
        switch (step)
        {
        case RecordedFrame::Step::Clear:
            Paint(*nextClear++);
            break;
        case RecordedFrame::Step::Draw:
            Paint(*nextDraw++);
            break;
        case RecordedFrame::Step::Text:
            Paint(*nextText++);
            break;
        }
    }
    // Returns a copy, as the canvas goes with the painter. When nothing was drawn to the back
    // buffer, the canvas is made here and is black.
    return GetCanvas(nullptr).GetBitmap();
}

void FramePainter::Paint(const RecordedClear& clear)
{
    GetCanvas(clear.target.texture).Clear(clear.target.viewport.area, clear.color);
}

void FramePainter::Paint(const RecordedText& text)
{
    Canvas& canvas = GetCanvas(text.target.texture);
    const Rectangle visibleArea = canvas.Clip(text.target.viewport.area);
    const Rectangle clipArea = GetOverlap(visibleArea, text.clipArea.value_or(visibleArea));
    const BuiltInFont font(text.fontHeight);

    Point topLeft = text.topLeft;
    // TakeCodePoint shortens rest, which ends the loop. Each character moves on by one cell, even
    // when it is clipped away.
    for (StringView rest = frame.GetCharacters(text); !rest.empty(); topLeft += {font.GetCellSize().width, 0})
        PaintGlyph(canvas, font, TakeCodePoint(rest), topLeft, text.color, clipArea);
}

void FramePainter::Paint(const RecordedDraw& draw)
{
    const std::vector<ShadedVertex> vertices = ShadeVertices(draw);
    const std::vector<int> allCorners = ListCorners(draw);
    const int cornerCount = GetCornerCount(draw.primitiveKind);
    Rasterizer rasterizer = MakeRasterizer(draw);

    for (int primitive = 0; primitive < draw.GetPrimitiveCount(); ++primitive)
    {
        // The third triangle, primitive 2, has the corners 6 to 8 of the list.
        const auto corners = std::span(allCorners).subspan(primitive * cornerCount, cornerCount);
        // An index past the draw's vertices drops only its own primitive: with 4 vertices, a
        // triangle that names vertex 4 is left out and the others are painted.
        if (std::ranges::max(corners) >= std::ssize(vertices))
            continue;
        if (draw.primitiveKind == PrimitiveKind::Lines)
            rasterizer.DrawLine(vertices[corners[0]], vertices[corners[1]]);
        else
            rasterizer.DrawTriangle(vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]);
    }
}

std::vector<ShadedVertex> FramePainter::ShadeVertices(const RecordedDraw& draw)
{
    const CubeSampler reflection(GetCubeFaces(draw.textures[EffectParameter::ReflectionTexture]));
    const VertexShader shader(frame.GetValues(draw), draw.effect->style.shading, draw.target.viewport.area, reflection);
    if (draw.kind == RecordedDraw::Kind::Vertices2D)
        return ShadeAll(shader, frame.GetVertices2D(draw));
    if (draw.kind == RecordedDraw::Kind::Vertices3D)
        return ShadeAll(shader, frame.GetVertices3D(draw));
    // A mesh is shaded whole even for a small range, because its faces index all of its vertices.
    return ShadeAll(shader, std::span(draw.mesh->geometry.vertices));
}

/// The vertex at each corner of each line or triangle.
std::vector<int> FramePainter::ListCorners(const RecordedDraw& draw) const
{
    // These count from the draw's own first vertex, as the shaded list does. A mesh draw has none
    // recorded, so its list starts empty.
    const auto indices = frame.GetIndices(draw);
    std::vector<int> corners(indices.begin(), indices.end());
    if (draw.kind == RecordedDraw::Kind::Mesh)
    {
        const std::span faces(draw.mesh->geometry.faces);
        for (const MeshFace& face : faces.subspan(draw.meshRange.firstFace, draw.meshRange.faceCount))
            corners.insert(corners.end(), face.corners.begin(), face.corners.end());
    }
    else if (indices.empty())
    {
        corners.resize(draw.vertices.count);
        // Without indices the vertices serve in order, 0, 1, 2 and so on.
        std::iota(corners.begin(), corners.end(), 0);
    }
    return corners;
}

Rasterizer FramePainter::MakeRasterizer(const RecordedDraw& draw)
{
    const EffectStyle& style = draw.effect->style;
    // A second texture that is set on the draw is ignored under other shadings.
    const bool hasSecondTexture = style.shading == EffectStyle::Shading::TwoTextures;
    const auto edges = draw.kind == RecordedDraw::Kind::Vertices2D ? Sampler::Edges::Clamp : Sampler::Edges::Wrap;
    const Sampler first(GetLevels(draw.textures[EffectParameter::DiffuseTexture]), edges);
    const Sampler second(GetLevels(hasSecondTexture ? draw.textures[EffectParameter::SecondTexture] : nullptr), edges);
    return {GetCanvas(draw.target.texture), draw.target.viewport, style, first, second};
}

Canvas& FramePainter::GetCanvas(const SharedTexture& target)
{
    // The size is used only when the canvas is new; later calls find what was drawn before.
    return canvases.try_emplace(target, target ? target->description.size : backBufferSize).first->second;
}

std::span<const Bitmap> FramePainter::GetLevels(const SharedTexture& texture)
{
    if (!texture)
        return {};
    // A render target has no image, so its canvas is read as painted so far, as a single level.
    if (!texture->image)
        return {&GetCanvas(texture).GetBitmap(), 1};

    std::vector<Bitmap>& levels = decodedImages[texture];
    // Decodes at the first use only: with 3 levels it adds 0, 1 and 2, and a later call finds them
    // all.
    while (std::ssize(levels) < texture->description.levelCount)
        levels.push_back(texture->image->Decode(int(levels.size())));
    return levels;
}

std::span<const Bitmap> FramePainter::GetCubeFaces(const SharedTexture& texture)
{
    // A render target has no image to decode, so as a reflection it yields no faces.
    if (!texture || !texture->image || texture->description.kind != TextureKind::Cube)
        return {};
    std::vector<Bitmap>& faces = decodedCubeFaces[texture];
    while (std::ssize(faces) < TextureDescription::cubeFaceCount)
        faces.push_back(texture->image->Decode(0, int(faces.size())));
    return faces;
}

} // namespace

Bitmap PaintFrame(const RecordedFrame& frame, Size backBufferSize)
{
    return FramePainter(frame, backBufferSize).PaintAll();
}

} // namespace Velk
