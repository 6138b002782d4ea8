/*
 * Rasterizes a face's characters with FreeType as they are first needed, packs their coverage into
 * one atlas in memory and turns lines of text into textured triangles. Measuring and drawing both
 * go through GetGlyph, so a width request can already draw glyphs and enlarge the atlas. GetGlyph
 * caches its result and, on a miss, asks PlaceInAtlas for a spot, which calls GrowAtlas when the
 * rows run out. None of that touches OpenGL: two flags record what changed, and UploadAtlas brings
 * the texture up to date from them.
 */
#include "platform/devices/sdl/graphics/GlFont.h"

#include "engine/foundation/text/Utf.h"
#include "platform/devices/sdl/graphics/OpenGl.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

namespace Velk
{
namespace
{

constexpr int minAtlasExtent = 256;
constexpr int maxAtlasExtent = 8192;

/// Wide enough for a few of the widest glyphs a row.
int GetAtlasWidth(int height)
{
    // Doubles from 256 until four line heights fit: a height of 32 stays at 256, while 100 needs
    // 400 and gets 512. Heights above 2048 stop at the cap of 8192.
    int width = minAtlasExtent;
    while (width < 4 * height && width < maxAtlasExtent)
        width *= 2;
    return width;
}

/// Blank texels between glyphs, so that none bleeds into its neighbour.
constexpr int glyphGap = 1;

/// FreeType's sizes are in 64ths of a pixel.
constexpr int ToPixels(long units)
{
    // Adding half a pixel before the shift rounds to the nearest: 95 units give 1 pixel and 96
    // give 2.
    return int((units + 32) >> 6);
}

} // namespace

FreeTypeLibrary::FreeTypeLibrary()
{
    // A null library marks the failure; GlFont::Open tests for it before it opens a face.
    if (FT_Init_FreeType(&library) != 0)
        library = nullptr;
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    if (library)
        FT_Done_FreeType(library);
}

std::unique_ptr<GlFont> GlFont::Open(std::shared_ptr<FreeTypeLibrary> library, SharedContextLife life,
                                     const std::string& path, int height)
{
    FT_Face face = nullptr;
    if (!library->Get() || height <= 0 || FT_New_Face(library->Get(), path.c_str(), 0, &face) != 0)
        return nullptr;

    // REAL_DIM scales the face so that ascender minus descender equals the requested height, which
    // is what lets GetLineHeight return that height. The shift turns pixels into 64ths, so 20
    // becomes 1280; the zero width takes the same scale as the height.
    FT_Size_RequestRec request = {FT_SIZE_REQUEST_TYPE_REAL_DIM, 0, FT_Long(height) << 6, 0, 0};
    if (FT_Request_Size(face, &request) != 0)
    {
        // No GlFont owns the face yet, so it has to be released here.
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<GlFont>(new GlFont(std::move(library), std::move(life), face, height));
}

// Takes ownership of the face, whose size must already be set because the ascender is read from
// its metrics. The atlas is sized from atlasSize, which works because the header declares
// atlasSize first.
GlFont::GlFont(std::shared_ptr<FreeTypeLibrary> library, SharedContextLife life, FT_FaceRec_* face, int height)
    : library(std::move(library)), life(std::move(life)), face(face), height(height),
      ascender(ToPixels(face->size->metrics.ascender)), atlasSize{GetAtlasWidth(height), minAtlasExtent},
      atlas(std::size_t(atlasSize.width) * atlasSize.height), nextPlace{glyphGap, glyphGap}
{}

GlFont::~GlFont()
{
    // The face must go before its library. This body runs before the members are destroyed, so the
    // shared library is still open here.
    FT_Done_Face(face);
    // Once the context is gone its texture names went with it, and there is nothing left to
    // delete.
    if (life->isAlive && atlasTexture)
        glDeleteTextures(1, &atlasTexture);
}

int GlFont::GetTextWidth(StringView text) const
{
    int width = 0;
    while (!text.empty())
        width += GetGlyph(TakeCodePoint(text)).advance;
    return width;
}

void GlFont::AppendGlyphs(StringView text, Point topLeft, std::uint32_t color, std::vector<Vertex2D>& vertices)
{
    // The pen walks along the baseline, which lies one ascender below the top of the line.
    Point pen = {topLeft.x, topLeft.y + ascender};
    while (!text.empty())
    {
        const Glyph& glyph = GetGlyph(TakeCodePoint(text));
        const Rectangle& area = glyph.atlasArea;
        // A space, or a character without a picture, adds no triangles but still moves the pen by
        // its advance.
        if (area.GetWidth() > 0)
        {
            // Pixel centres lie on whole numbers, so the quad's edges lie half a pixel before them.
            const float left = float(pen.x + glyph.offset.x) - 0.5f;
            const float top = float(pen.y + glyph.offset.y) - 0.5f;
            const float right = left + float(area.GetWidth());
            const float bottom = top + float(area.GetHeight());
            const float u0 = float(area.left) / float(atlasSize.width);
            const float v0 = float(area.top) / float(atlasSize.height);
            const float u1 = float(area.right) / float(atlasSize.width);
            const float v1 = float(area.bottom) / float(atlasSize.height);
            const Vertex2D topLeftCorner = {left, top, 0.0f, color, u0, v0};
            const Vertex2D topRightCorner = {right, top, 0.0f, color, u1, v0};
            const Vertex2D bottomLeftCorner = {left, bottom, 0.0f, color, u0, v1};
            const Vertex2D bottomRightCorner = {right, bottom, 0.0f, color, u1, v1};
            vertices.insert(vertices.end(), {topLeftCorner, topRightCorner, bottomRightCorner, topLeftCorner,
                                             bottomRightCorner, bottomLeftCorner});
        }
        pen.x += glyph.advance;
    }
}

std::uint32_t GlFont::UploadAtlas(const GlContextLife* current)
{
    // A texture name means nothing in a context that does not share it, so the caller gets zero
    // instead.
    if (life.get() != current)
        return 0;
    if (!atlasTexture)
    {
        glGenTextures(1, &atlasTexture);
        glBindTexture(GL_TEXTURE_2D, atlasTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampled as white with the coverage for its alpha.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    if (isAtlasChanged)
    {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // New storage is needed for the first upload and after each growth, since glTexSubImage2D
        // cannot change a texture's size. Both flags start out true, so the first call allocates
        // even if no glyph was drawn.
        if (isAtlasResized)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize.width, atlasSize.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         atlas.data());
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlasSize.width, atlasSize.height, GL_RED, GL_UNSIGNED_BYTE,
                            atlas.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        isAtlasChanged = false;
        isAtlasResized = false;
    }
    return atlasTexture;
}

const GlFont::Glyph& GlFont::GetGlyph(char32_t character) const
{
    if (const auto found = glyphs.find(character); found != glyphs.end())
        return found->second;

    // The entry is made before loading, so a character that fails stays cached as an empty glyph
    // with no advance and is not tried again. References into an unordered_map survive later
    // insertions, so callers may hold the result.
    Glyph& glyph = glyphs[character];
    if (FT_Load_Char(face, character, FT_LOAD_RENDER) != 0)
        return glyph;

    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = ToPixels(slot->advance.x);
    // FreeType measures bitmap_top upward from the baseline and y here runs downward: a top of 12
    // becomes an offset of -12.
    glyph.offset = {slot->bitmap_left, -slot->bitmap_top};
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return glyph;

    glyph.atlasArea = PlaceInAtlas({int(bitmap.width), int(bitmap.rows)});
    for (int row = 0; row < glyph.atlasArea.GetHeight(); ++row)
    {
        // The pitch is the distance between rows in bytes and can exceed the width, so it sets the
        // step while the width sets how much is copied.
        const std::uint8_t* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        // Taken only after PlaceInAtlas, which may reallocate the atlas.
        std::uint8_t* target = &atlas[std::size_t(glyph.atlasArea.top + row) * atlasSize.width + glyph.atlasArea.left];
        std::memcpy(target, source, std::size_t(glyph.atlasArea.GetWidth()));
    }
    isAtlasChanged = true;
    return glyph;
}

/// Shelves of glyphs, left to right and then downward; the atlas grows downward when it is full.
/// Empty when even the largest atlas has no room.
Rectangle GlFont::PlaceInAtlas(Size size) const
{
    while (true)
    {
        // Starts a new shelf when the glyph does not fit beside the others. In a width of 256, a
        // glyph 20 wide at x 240 would need 261; from y 1 with a shelf 18 high, the next starts at
        // y 20. A shelf that is still empty is not skipped.
        if (nextPlace.x + size.width + glyphGap > atlasSize.width && nextPlace.x > glyphGap)
        {
            nextPlace = {glyphGap, nextPlace.y + shelfHeight + glyphGap};
            shelfHeight = 0;
        }
        // Growth adds only height, so a glyph wider than an empty row would never fit however
        // often the loop ran.
        if (size.width + 2 * glyphGap > atlasSize.width)
            return {};
        if (nextPlace.x + size.width + glyphGap <= atlasSize.width &&
            nextPlace.y + size.height + glyphGap <= atlasSize.height)
            break;
        if (atlasSize.height >= maxAtlasExtent)
            return {};
        GrowAtlas();
    }
    const Rectangle area = Rectangle::FromPositionAndSize(nextPlace, size);
    nextPlace.x += size.width + glyphGap;
    shelfHeight = std::max(shelfHeight, size.height);
    return area;
}

/// Doubles the height; the rows that are there keep their place, so no glyph moves.
void GlFont::GrowAtlas() const
{
    atlasSize.height *= 2;
    atlas.resize(std::size_t(atlasSize.width) * atlasSize.height);
    // The first flag asks for new texture storage; the second is the one that makes UploadAtlas
    // send anything at all.
    isAtlasResized = true;
    isAtlasChanged = true;
}

} // namespace Velk
