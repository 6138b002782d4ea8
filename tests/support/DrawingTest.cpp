#include "tests/support/DrawingTest.h"

#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/FontSystem.h"
#include "tests/support/MediaFiles.h"

#include <tuple>

namespace Velk
{
namespace
{

constexpr int verticesPerQuad = 4;

Point GetPixelCorner(const Vertex2D& vertex)
{
    return {CeilToInt(vertex.x), CeilToInt(vertex.y)};
}

DrawnQuad MakeQuad(std::span<const Vertex2D> vertices, StringView textureName)
{
    const Point topLeft = GetPixelCorner(vertices[0]);
    const Point bottomRight = GetPixelCorner(vertices[2]);
    DrawnQuad quad = {.area = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y},
                      .color = vertices[0].color,
                      .textureName = ToUtf8(textureName)};
    for (int corner = 0; corner < verticesPerQuad; ++corner)
        quad.texCoords.corners[corner] = {vertices[corner].u, vertices[corner].v};
    return quad;
}

} // namespace

void PrintTo(const DrawnQuad& quad, std::ostream* stream)
{
    *stream << testing::PrintToString(std::tie(quad.area, quad.texCoords.corners, quad.color, quad.textureName));
}

void PrintTo(const DrawnText& text, std::ostream* stream)
{
    *stream << testing::PrintToString(std::tie(text.text, text.topLeft, text.color));
}

void PrintTo(const TexCoord& texCoord, std::ostream* stream)
{
    *stream << '(' << texCoord.u << ", " << texCoord.v << ')';
}

DrawingTest::DrawingTest()
{
    devices.StartGraphics(screenSize);
    BeginFrame();
}

void DrawingTest::LoadFonts()
{
    const std::string file =
        "TXT\nFont\n\tHeight " + std::to_string(characterSize.height) + "\n\tTypeFaceName \"Plain\"\n";
    for (const FontId id : EnumValues<FontId>())
        WriteWholeFile(workingFolder / "Font" / (std::string(EnumName(id)) + ".font"), file);
    FontSystem::Get().LoadFonts();
}

void DrawingTest::WriteTexture(std::string_view name, Size size)
{
    WriteWholeFile(workingFolder / "Textures" / (std::string(name) + ".tga"), MakeTgaFile(size, 0xFFFFFFFF));
}

std::vector<DrawnQuad> GetDrawnQuads(const RecordedFrame& frame)
{
    std::vector<DrawnQuad> quads;
    for (const RecordedDraw& draw : frame.GetDraws())
    {
        if (draw.kind != RecordedDraw::Kind::Vertices2D || draw.primitiveKind != PrimitiveKind::Triangles)
            continue;

        const std::span<const Vertex2D> vertices = frame.GetVertices2D(draw);
        for (int first = 0; first + verticesPerQuad <= std::ssize(vertices); first += verticesPerQuad)
            quads.push_back(MakeQuad(vertices.subspan(first), draw.GetTextureName()));
    }
    return quads;
}

std::vector<Rectangle> GetDrawnAreasInside(const RecordedFrame& frame, std::string_view texturePrefix, Point origin,
                                           const Rectangle& within)
{
    std::vector<Rectangle> areas;
    for (const DrawnQuad& quad : GetDrawnQuads(frame))
    {
        const Rectangle area = quad.area.Offset(-origin);
        const bool isInside = area.left >= within.left && area.right <= within.right && area.top >= within.top &&
                              area.bottom <= within.bottom;
        if (isInside && quad.textureName.starts_with(texturePrefix))
            areas.push_back(area);
    }
    return areas;
}

std::vector<DrawnQuad> DrawingTest::GetQuads() const
{
    return GetDrawnQuads(GetFrame());
}

std::vector<Rectangle> DrawingTest::GetQuadAreas() const
{
    std::vector<Rectangle> areas;
    for (const DrawnQuad& quad : GetQuads())
        areas.push_back(quad.area);
    return areas;
}

std::vector<DrawnText> DrawingTest::GetTexts() const
{
    std::vector<DrawnText> texts;
    for (const RecordedText& text : GetFrame().GetTexts())
        texts.push_back({ToUtf8(GetFrame().GetCharacters(text)), text.topLeft, text.color.ToPacked()});
    return texts;
}

std::vector<std::string> DrawingTest::GetVisibleLines() const
{
    std::vector<std::string> lines;
    for (const DrawnText& text : GetTexts())
    {
        if (Color::FromPacked(text.color).alpha > 0.0f)
            lines.push_back(text.text);
    }
    return lines;
}

} // namespace Velk
