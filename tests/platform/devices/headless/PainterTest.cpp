/*
 * Checks the pixels that come out when a recorded frame is painted. A test draws, then Paint,
 * CountPixels or PaintAsText has the device paint the frame and reads the bitmap. Painting leaves
 * the frame as it was, so a test can paint again or draw more on top, and BeginFrame gives it an
 * empty picture. Without a Clear the background is black.
 */
#include "tests/platform/devices/headless/GraphicsFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using Pixels = std::vector<std::uint32_t>;

/// Looks along +z with a right angle of view, from a near plane at 1 to infinity.
constexpr Matrix44 perspective = {{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, -1, 0}}}};

class PainterTest : public GraphicsFixture
{
protected:
    Pixels Paint(std::initializer_list<Point> points) const
    {
        const Bitmap bitmap = graphics.Paint();
        Pixels pixels;
        for (const Point point : points)
            pixels.push_back(bitmap.At(point.x, point.y).ToPacked());
        return pixels;
    }

    int CountPixels(std::uint32_t color) const
    {
        const Bitmap bitmap = graphics.Paint();
        return int(std::ranges::count(bitmap.GetPixels(), color, &Pixel::ToPacked));
    }

    /// A '#' for each white pixel.
    std::vector<std::string> PaintAsText(const Rectangle& area) const
    {
        const Bitmap bitmap = graphics.Paint();
        std::vector<std::string> rows(area.GetHeight());
        for (int y = area.top; y < area.bottom; ++y)
        {
            for (int x = area.left; x < area.right; ++x)
                rows[y - area.top] += bitmap.At(x, y).ToPacked() == white ? '#' : '.';
        }
        return rows;
    }

    // Made after the base constructor has created the device, and destroyed before the device is.
    const std::unique_ptr<DeviceEffect> overlay = MakeEffect(u"Prim2D.fx");
};

TEST_F(PainterTest, PaintsEachPixelOfTrianglesThatMeetExactlyOnce)
{
    // The corners lie on pixel centres, and so do the edges and the diagonal.
    constexpr std::uint32_t halfWhite = 0x80FFFFFF;
    // These corners run the other way round than those of DrawRectangle, so a 2D triangle must be
    // painted whichever way it turns.
    const Vertex2D corners[] = {{2, 2, 0, halfWhite}, {2, 6, 0, halfWhite}, {6, 6, 0, halfWhite}, {6, 2, 0, halfWhite}};
    graphics.Draw2D({*overlay}, PrimitiveKind::Triangles, corners, quadIndices);

    // Top and left edges belong to the square, right and bottom edges do not: x and y run from 2
    // to 5, which gives 4 * 4 = 16 pixels. White at 0x80 over black gives 0x80; a pixel of the
    // diagonal painted twice would come to about 0xC0.
    EXPECT_THAT(Paint({{2, 2}, {5, 5}, {6, 5}, {5, 6}}), ElementsAre(0xFF808080, 0xFF808080, black, black));
    EXPECT_EQ(CountPixels(0xFF808080), 16);
    EXPECT_EQ(CountPixels(black), 240);
}

TEST_F(PainterTest, BlendsAndTestsDepthAsTheEffectSays)
{
    // The effects are made from the same source text, so the file name alone tells the painter how
    // to blend and test depth.
    const auto solid = MakeEffect(u"vq_ship.FX");
    const auto additive = MakeEffect(u"Particle_Additive.fx");
    graphics.Clear(Color(0, 0, 1));
    // The colour has an alpha of 0 and still comes out as full red: this effect does not blend.
    DrawRectangle(*solid, {0, 0, 8, 16}, 0x00FF0000, 0.5f);
    // At 0.75 it is hidden by the red at 0.5 on the left. On the right it adds half its green to
    // the blue: 0xFF0080FF.
    DrawRectangle(*additive, {0, 0, 16, 4}, 0x8000FF00, 0.75f);
    DrawRectangle(*additive, {0, 4, 16, 8}, green, 0.25f);
    // Lies behind the green at 0.25 but still shows, since an additive draw tests depth without
    // writing it: red, green and blue add up to white.
    DrawRectangle(*additive, {0, 4, 4, 8}, blue, 0.4f);
    // Lies behind the red but is painted, as the overlay tests no depth. Its 0x40 of white lifts
    // green and blue to 0x40.
    DrawRectangle(*overlay, {0, 8, 16, 12}, 0x40FFFFFF, 1.0f);
    // Clears the depth and keeps the colours, so the green at 0.9 can cover the red drawn at 0.5.
    graphics.Clear(std::nullopt);
    DrawRectangle(*solid, {0, 12, 4, 16}, green, 0.9f);

    EXPECT_THAT(Paint({{0, 0}, {8, 0}, {4, 4}, {0, 4}, {0, 8}, {0, 12}}),
                ElementsAre(red, 0xFF0080FF, 0xFFFFFF00, white, 0xFFFF4040, green));
}

TEST_F(PainterTest, MapsTexelsToPixelsAndTakesASmallerLevelForASmallerPicture)
{
    std::string file = DdsHeader{.size = {2, 2}, .levelCount = 2}.ToBytes();
    // Four texels of the 2 by 2 level, row by row, then the one texel of the 1 by 1 level, which a
    // picture of a single pixel takes.
    for (const std::uint32_t texel : {red, green, blue, white, 0xFF123456})
        file += ToLittleEndian(texel, 4);
    // The texture object is gone at the end of this statement, and the draws below still sample
    // its texels through the effect.
    overlay->SetTexture(EffectParameter::DiffuseTexture, MakeTexture(u"Levels", file).get());
    DrawRectangle(*overlay, {0, 0, 2, 2}, white);
    DrawRectangle(*overlay, {4, 0, 5, 1}, white);
    DrawRectangle(*overlay, {8, 0, 12, 2}, 0xFFFF00FF);

    EXPECT_THAT(Paint({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {4, 0}}), ElementsAre(red, green, blue, white, 0xFF123456));
    // Four pixels over two texels sample at -0.25, 0.25, 0.75 and 1.25, counted from the first
    // texel's centre. The outer two are held at the edge texels, the inner two mix red and green 3
    // to 1 and 1 to 3. The magenta vertex colour takes the green out, which leaves 0xBF and 0x40
    // of red.
    EXPECT_THAT(Paint({{8, 0}, {9, 0}, {10, 0}, {11, 0}}), ElementsAre(red, 0xFFBF0000, 0xFF400000, black));
}

TEST_F(PainterTest, ClipsAFloorThatPassesBehindTheViewerAndShadesItInPerspective)
{
    const auto effect = MakeEffect(u"Prim3D_Primative.fx");
    effect->SetMatrix(EffectParameter::ViewProjection, perspective);
    // The corners at z = -2 are behind the viewer, where dividing by w would throw them to the
    // wrong side, so the floor has to be cut at the near plane first.
    const Vertex3D floor[] = {{{-50, -1, 8}, red}, {{50, -1, 8}, red}, {{50, -1, -2}, black}, {{-50, -1, -2}, black}};
    graphics.Draw3D({*effect}, PrimitiveKind::Triangles, floor, quadIndices);

    // Row y shows the floor at z = 8 / (y - 7.5), where red is (z + 2) / 10.
    EXPECT_THAT(Paint({{8, 8}, {0, 9}, {8, 10}, {15, 15}}), ElementsAre(black, 0xFFBB0000, 0xFF850000, 0xFF4E0000));
    // Row 8 would show z = 16, past the far edge at 8, so rows 0 to 8 stay black. Row 15 shows z =
    // 1.07, where red is still 0.31, so the floor itself adds no black pixel.
    EXPECT_EQ(CountPixels(black), 9 * 16);
}

TEST_F(PainterTest, LightsAMeshAndHidesItsBack)
{
    const Vector3 normal = -Vector3::UnitZ();
    const MeshVertex vertices[] = {
        {{-1, 1, 0}, normal, {}}, {{1, 1, 0}, normal, {}}, {{1, -1, 0}, normal, {}}, {{-1, -1, 0}, normal, {}}};
    // Seen from -z, the first face runs clockwise and shows, the second runs the other way and is
    // hidden, and the third is the second turned round. The last number puts the first two in one
    // range and the third in another.
    const MeshFace faces[] = {{{0, 1, 2}, 0}, {{0, 3, 2}, 0}, {{2, 3, 0}, 1}};
    const auto mesh = graphics.CreateMesh(u"Plate", vertices, faces, true);
    const auto effect = MakeEffect(u"VQ_Ship.fx");
    Matrix44 world;
    // Row 3 holds the shift. The plate spans x from 0 to 2 and y from -1 to 1 at z = 2, which is
    // pixels 8 to 15 across and 4 to 11 down.
    world[3] = {1, 0, 2, 1};
    effect->SetMatrix(EffectParameter::World, world);
    effect->SetMatrix(EffectParameter::ViewProjection, perspective);
    effect->SetColor(EffectParameter::MaterialDiffuse, Color(0, 1, 0));

    effect->SetVector(EffectParameter::LightPosition, {0, 0, -1e6f});
    graphics.DrawMesh({*effect}, *mesh, mesh->GetRanges()[0]);
    EXPECT_THAT(Paint({{15, 4}, {15, 3}, {8, 11}}), ElementsAre(green, black, black));

    effect->SetVector(EffectParameter::LightPosition, {0, 0, 1e6f});
    graphics.DrawMesh({*effect}, *mesh, mesh->GetRanges()[1]);
    // With the light behind it, the lower left half shows a quarter of its green, 0x40. The upper
    // right half stays fully green, since its draw keeps the light it was made with.
    EXPECT_THAT(Paint({{15, 4}, {8, 11}, {7, 11}}), ElementsAre(green, 0xFF004000, black));
}

/// A plate seen from in front, lit from behind, from the side or from in front: each light that a scene or its material
/// gives reaches it as its part says, the values worked out from its colours.
TEST_F(PainterTest, ALitMeshTakesTheDarkSideTheAmbientLightTheTeamColourItsOwnLightTheShineAndTheSky)
{
    const Vector3 normal = -Vector3::UnitZ();
    const MeshVertex vertices[] = {
        {{-1, 1, 0}, normal, {}}, {{1, 1, 0}, normal, {}}, {{1, -1, 0}, normal, {}}, {{-1, -1, 0}, normal, {}}};
    const MeshFace faces[] = {{{0, 1, 2}, 0}, {{0, 3, 2}, 0}};
    const auto mesh = graphics.CreateMesh(u"Plate", vertices, faces, true);
    // A sky whose -z face alone is white: the one that a plate facing the viewer mirrors back to it.
    std::string sky = DdsHeader{.size = {1, 1}, .levelCount = 1, .shape = DdsHeader::cubeShape}.ToBytes();
    for (int face = 0; face < TextureDescription::cubeFaceCount; ++face)
        sky += ToLittleEndian(face == 5 ? white : black, 4);
    const auto reflection = MakeTexture(u"Sky", sky);

    // The lights are so far from the plate's centre at (1, 0, 2) that they shine straight along
    // its normal or exactly across it.
    constexpr Vector3 behind = {1, 0, 1e6f};
    constexpr Vector3 beside = {1e6f, 0, 2};
    constexpr Vector3 inFront = {1, 0, -1e6f};
    constexpr Color none = {0, 0, 0};
    using enum EffectParameter;
    // The colours go over the values that a new effect starts with, so a case names just those
    // that it changes.
    struct Case
    {
        const char* what;
        Vector3 light;
        std::vector<std::pair<EffectParameter, Color>> colors;
        std::uint32_t expected;
        bool hasSky = false;
    };
    // A channel is its sum times 255: 0.2, 0.4 and 0.6 give 0x33, 0x66 and 0x99. Side on, half of
    // 0.4 red and half of 0.8 blue give 0x33 and 0x66. The team's colour mixes evenly with white:
    // (1 + 0.2) / 2 = 0.6 is 0x99, and (1 + 0.6) / 2 = 0.8 is 0xCC. The sky gives 0.15 * 255 = 38,
    // which is 0x26.
    const Case cases[] = {
        {"the dark side's colour",
         behind,
         {{LightDiffuseDark, {0.2f, 0.4f, 0.6f}}, {LightAmbientLite, none}, {LightAmbientDark, none}},
         0xFF336699},
        {"half the lit and half the dark ambient light, side on",
         beside,
         {{LightDiffuseLite, none}, {LightAmbientLite, {0.4f, 0, 0}}, {LightAmbientDark, {0, 0, 0.8f}}},
         0xFF330066},
        {"half the team's colour, in full light", inFront, {{TeamColor, {0.2f, 0.6f, 1.0f, 1.0f}}}, 0xFF99CCFF},
        {"the material's own light on the side turned from the light, beside its dark side's",
         behind,
         {{LightDiffuseDark, {0.2f, 0.2f, 0.2f}},
          {LightAmbientLite, none},
          {LightAmbientDark, none},
          {MaterialEmissive, {0.0f, 0.2f, 0.4f}}},
         0xFF336699},
        {"the light's own colour where it is mirrored into the eye",
         inFront,
         {{MaterialDiffuse, none}, {LightSpecular, {0.2f, 0.4f, 0.6f}}},
         0xFF336699},
        {"0.15 of the sky mirrored",
         behind,
         {{MaterialDiffuse, none}, {LightAmbientLite, none}, {LightAmbientDark, none}},
         0xFF262626,
         true},
    };
    for (const Case& test : cases)
    {
        graphics.BeginFrame();
        // A new effect for each case, so that no colour is carried over from the case before.
        const auto effect = MakeEffect(u"VQ_Ship.fx");
        Matrix44 world;
        world[3] = {1, 0, 2, 1};
        effect->SetMatrix(World, world);
        effect->SetMatrix(ViewProjection, perspective);
        effect->SetVector(LightPosition, test.light);
        effect->SetVector(CameraPosition, inFront);
        effect->SetFloat(MaterialGlossiness, 10.0f);
        effect->SetTexture(ReflectionTexture, test.hasSky ? reflection.get() : nullptr);
        for (const auto& [parameter, color] : test.colors)
            effect->SetColor(parameter, color);
        graphics.DrawMesh({*effect}, *mesh, mesh->GetRanges()[0]);
        EXPECT_THAT(Paint({{15, 4}}), ElementsAre(test.expected)) << test.what;
    }
}

TEST_F(PainterTest, DrawsLinesWithoutTheirLastPixel)
{
    // The second line starts far below the picture and ends at (5, 0), which stays black. Rows 15
    // to 1 give it 15 pixels; the diagonal has 3.
    const Vertex2D ends[] = {{0, 0, 0, white}, {3, 3, 0, white}, {5, 1e9f, 0, white}, {5, 0, 0, white}};
    graphics.Draw2D({*overlay}, PrimitiveKind::Lines, ends, {});
    EXPECT_THAT(PaintAsText({0, 0, 6, 4}), ElementsAre("#.....", ".#...#", "..#..#", ".....#"));
    EXPECT_EQ(CountPixels(white), 3 + 15);
}

TEST_F(PainterTest, KeepsToTheViewportAndSamplesARenderTarget)
{
    const auto target = graphics.CreateRenderTarget(u"Scene", {4, 4});
    graphics.SetRenderTarget(target.get());
    graphics.Clear(Color(1, 0, 0));
    // Reaches past the target at the top and on the right and is cut to it, which leaves columns 2
    // and 3 of rows 0 and 1.
    graphics.SetViewport({.area = {2, -5, 99, 2}});
    DrawRectangle(*overlay, screen, green);

    graphics.SetRenderTarget(nullptr);
    overlay->SetTexture(EffectParameter::DiffuseTexture, target.get());
    // Rows 8 to 11 lie outside that viewport, so it must not hold for the back buffer. The target
    // shows pixel for pixel: (10, 9) is its pixel (2, 1), inside the green.
    DrawRectangle(*overlay, {8, 8, 12, 12}, white);

    EXPECT_THAT(Paint({{10, 9}, {9, 9}, {10, 10}}), ElementsAre(green, red, red));
    EXPECT_EQ(CountPixels(black), 240);
}

TEST_F(PainterTest, SurvivesVerticesAndIndicesThatMakeNoSense)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    const Vertex2D vertices[] = {
        {0, 0, 0, white}, {9, 0, 0, white}, {infinity, 9, 0, white}, {0, notANumber, 0, white}, {0, 9, -99, white}};
    // In threes: a corner at infinity, one that is not a number, an index past the last vertex, a
    // triangle without area, and two indices left over. None of them may paint a pixel.
    const VertexIndex indices[] = {0, 1, 2, 0, 1, 3, 0, 1, 5, 4, 4, 4, 0, 1};
    graphics.Draw2D({*overlay}, PrimitiveKind::Triangles, vertices, indices);
    EXPECT_EQ(CountPixels(black), 256);

    // Sides of 2,000,000 have a product far beyond 32-bit integers, and the picture must still be
    // filled.
    DrawRectangle(*overlay, {-1000000, -1000000, 1000000, 1000000}, red);
    EXPECT_EQ(CountPixels(red), 256);
}

TEST_F(PainterTest, DrawsTextScaledAndClipped)
{
    graphics.DrawText(*graphics.CreateFont(u"Any", 12), u"T\nL", {-1, -2}, Color(), Rectangle{0, 0, 14, 7});
    // A character takes 6 pixels, so the L starts at -1 + 2 * 6 = 11: the line break takes a blank
    // place and starts no new line. The clip cuts the bar of the T at column 0 and the foot of the
    // L at column 14.
    EXPECT_THAT(PaintAsText({0, 0, 16, 7}), ElementsAre("####.......#....", //
                                                        ".#.........#....", //
                                                        ".#.........#....", //
                                                        ".#.........#....", //
                                                        ".#.........#....", //
                                                        ".#.........#....", //
                                                        ".#.........###.."));

    graphics.BeginFrame();
    // At twice the size a glyph's pixels double, so the dash is 10 wide and 2 high.
    graphics.DrawText(*graphics.CreateFont(u"Any", 24), u"-", {}, Color(), std::nullopt);
    EXPECT_THAT(PaintAsText({0, 9, 12, 13}),
                ElementsAre("............", "##########..", "##########..", "............"));
}

TEST_F(PainterTest, GivesEachPrintableCharacterAGlyphOfItsOwn)
{
    const auto font = graphics.CreateFont(u"Any", 12);
    std::set<std::vector<std::string>> glyphs;
    for (char16_t character = u' '; character <= u'~'; ++character)
    {
        graphics.BeginFrame();
        graphics.DrawText(*font, {&character, 1}, {}, Color(), std::nullopt);
        // The set keeps equal pictures once, so two characters that look the same would leave
        // fewer than the 95 from space to tilde.
        glyphs.insert(PaintAsText(screen));
    }
    EXPECT_EQ(glyphs.size(), 95u);
}

} // namespace
} // namespace Velk
