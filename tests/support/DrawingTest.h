#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/media/textures/QuadTexCoords.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// An upright quad that Prim2D has drawn.
struct DrawnQuad
{
    Rectangle area;
    QuadTexCoords texCoords;
    std::uint32_t color = 0;
    std::string textureName;
};

/// A line that a font has drawn.
struct DrawnText
{
    bool operator==(const DrawnText&) const = default;

    std::string text;
    Point topLeft;
    std::uint32_t color = 0xFFFFFFFF;
};

/// The upright quads of the frame's 2D triangles, in the order of drawing.
std::vector<DrawnQuad> GetDrawnQuads(const RecordedFrame& frame);

/// The areas, relative to the origin, of the frame's quads that lie wholly inside `within` (also relative to it) and
/// whose textures' names begin with the prefix, in the order of drawing.
std::vector<Rectangle> GetDrawnAreasInside(const RecordedFrame& frame, std::string_view texturePrefix, Point origin,
                                           const Rectangle& within);

void PrintTo(const DrawnQuad& quad, std::ostream* stream);
void PrintTo(const DrawnText& text, std::ostream* stream);
void PrintTo(const TexCoord& texCoord, std::ostream* stream);

/// An engine with a graphics device, in the middle of a frame whose draws a test can look at.
class DrawingTest : public EngineTest
{
protected:
    static constexpr Size screenSize = {640, 480};

    /// The room that each character takes after LoadFonts.
    static constexpr Size characterSize = {10, 20};

    DrawingTest();

    /// Writes a file for every font, and loads them.
    void LoadFonts();

    /// Writes a white texture that the engine finds under the name.
    void WriteTexture(std::string_view name, Size size);

    /// Forgets what has been drawn.
    void BeginFrame() { devices.graphics.BeginFrame(); }

    const RecordedFrame& GetFrame() const { return devices.graphics.GetFrame(); }
    std::vector<DrawnQuad> GetQuads() const;
    std::vector<Rectangle> GetQuadAreas() const;
    std::vector<DrawnText> GetTexts() const;

    /// Without what is wholly transparent, as the shadows of a developer's page are.
    std::vector<std::string> GetVisibleLines() const;

    HeadlessDevices devices;
};

} // namespace Velk
