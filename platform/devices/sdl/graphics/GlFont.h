#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"
#include "platform/devices/graphics/DeviceFont.h"
#include "platform/devices/graphics/Vertices.h"
#include "platform/devices/sdl/graphics/GlResources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Velk
{

/// FreeType, open for as long as a device or one of its fonts needs it.
class FreeTypeLibrary
{
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_LibraryRec_* Get() const { return library; }

private:
    FT_LibraryRec_* library = nullptr;
};

/// A face of a font file at one height, whose glyphs are drawn into an atlas as they are first asked for. Its line is
/// as high as asked: the face's ascender and descender together fill it.
class GlFont final : public DeviceFont
{
public:
    /// Null when the file holds no face that FreeType reads.
    static std::unique_ptr<GlFont> Open(std::shared_ptr<FreeTypeLibrary> library, SharedContextLife life,
                                        const std::string& path, int height);
    ~GlFont() override;
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    int GetLineHeight() const override { return height; }
    int GetTextWidth(StringView text) const override;

    /// Appends two triangles for each glyph of the line, in pixels, with the atlas' coordinates.
    void AppendGlyphs(StringView text, Point topLeft, std::uint32_t color, std::vector<Vertex2D>& vertices);

    /// The atlas, with the glyphs of the latest AppendGlyphs; its red channel is the coverage. Zero for another
    /// context.
    std::uint32_t UploadAtlas(const GlContextLife* current);

private:
    struct Glyph
    {
        Rectangle atlasArea;
        Point offset; ///< Of the bitmap's top left from the pen on the baseline; y downward.
        int advance = 0;
    };

    GlFont(std::shared_ptr<FreeTypeLibrary> library, SharedContextLife life, FT_FaceRec_* face, int height);

    const Glyph& GetGlyph(char32_t character) const;
    Rectangle PlaceInAtlas(Size size) const;
    void GrowAtlas() const;

    std::shared_ptr<FreeTypeLibrary> library;
    SharedContextLife life;
    FT_FaceRec_* face = nullptr;
    int height = 0;
    int ascender = 0;

    // The glyphs are made when a width is asked for as well, so these change in const functions.
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    mutable Size atlasSize;
    mutable std::vector<std::uint8_t> atlas;
    mutable Point nextPlace;
    mutable int shelfHeight = 0;
    mutable bool isAtlasChanged = true;
    mutable bool isAtlasResized = true;
    std::uint32_t atlasTexture = 0;
};

} // namespace Velk
