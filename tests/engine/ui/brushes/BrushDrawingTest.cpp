/*
 * Checks which quads a brush produces in each draw mode: where they land on the screen and which
 * pixels of the texture they show. MakeBrush reads a brush from text; Draw paints it between Start
 * and Stop of the batch and turns the captured quads into pieces in whole pixels. The fixture
 * writes the texture first, so that the brushes find it. Lists of pieces are compared in order, so
 * the drawing order is checked too.
 */
#include "engine/media/device/D3D9Device.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/ui/brushes/Brush.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/DrawingTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using enum BrushDrawMode;

// The sides differ, so mixing up width and height would give wrong pixels in the pieces.
constexpr Size skinSize = {128, 64};

/// A quad on the screen, and the pixels of the skin that it shows; their edges are swapped where it is mirrored.
struct Piece
{
    bool operator==(const Piece&) const = default;

    Rectangle area;
    Rectangle pixels;
};

void PrintTo(const Piece& piece, std::ostream* stream)
{
    *stream << testing::PrintToString(piece.area) << " from " << testing::PrintToString(piece.pixels);
}

class BrushDrawingTest : public DrawingTest
{
protected:
    BrushDrawingTest() { WriteTexture("Skin", skinSize); }

    /// Its picture is (10, 20) to (42, 52), and its content margins are 1, 2, 3 and 4.
    static Brush MakeBrush(const Brush::Margins& stretch)
    {
        // In the text, pixelBox is left, top, width and height, while Rectangle holds edges: [ 10
        // , 20 , 32 , 32 ] is read as 10, 20, 42, 52.
        Brush brush;
        ReadFromText(ToUtf8(Format("name \"Frame\"\ncontent \"Margins\"\n"
                                   "stretchMargins\nleft %d\nright %d\ntop %d\nbottom %d\n"
                                   "contentMargins\nleft 1\nright 2\ntop 3\nbottom 4\n"
                                   "fileName \"Skin\"\npixelBox [ 10 , 20 , 32 , 32 ]\n",
                                   stretch.left, stretch.right, stretch.top, stretch.bottom)),
                     brush);
        return brush;
    }

    std::vector<Piece> Draw(const Brush& brush, BrushDrawMode mode, const Rectangle& area)
    {
        // Each call begins a frame of its own, so the quads read below come from this draw alone.
        BeginFrame();
        Prim2D::Get().Start(PipelineEffectId::Prim2D);
        brush.Draw(Brush::State::Normal, area, mode, NamedColor::White);
        Prim2D::Get().Stop();

        std::vector<Piece> pieces;
        for (const DrawnQuad& quad : GetQuads())
        {
            const TexCoord topLeft = quad.texCoords.corners[0];
            const TexCoord bottomRight = quad.texCoords.corners[2];
            // A piece keeps only two opposite corners. This makes sure that the other two agree
            // with them, as a rotated or skewed picture would otherwise go unnoticed.
            EXPECT_EQ(quad.texCoords, QuadTexCoords::FromEdges(topLeft.u, topLeft.v, bottomRight.u, bottomRight.v));
            // Texture coordinates run from 0 to 1, so a u of 0.078125 times the width of 128 is
            // pixel 10.
            pieces.push_back({quad.area,
                              {ToInt(topLeft.u * skinSize.width), ToInt(topLeft.v * skinSize.height),
                               ToInt(bottomRight.u * skinSize.width), ToInt(bottomRight.v * skinSize.height)}});
        }
        return pieces;
    }
};

TEST_F(BrushDrawingTest, StretchesNinePiecesInOneDraw)
{
    // The corners keep their size and the rest stretches: between margins of 2, 3, 4 and 5 the
    // inner 27 by 23 pixels cover 75 by 51 on the screen. The left column comes first, then the
    // right, then the middle, each as top, bottom, centre.
    const Piece expected[] = {
        {{100, 200, 102, 204}, {10, 20, 12, 24}}, {{100, 255, 102, 260}, {10, 47, 12, 52}},
        {{100, 204, 102, 255}, {10, 24, 12, 47}}, {{177, 200, 180, 204}, {39, 20, 42, 24}},
        {{177, 255, 180, 260}, {39, 47, 42, 52}}, {{177, 204, 180, 255}, {39, 24, 42, 47}},
        {{102, 200, 177, 204}, {12, 20, 39, 24}}, {{102, 255, 177, 260}, {12, 47, 39, 52}},
        {{102, 204, 177, 255}, {12, 24, 39, 47}},
    };
    EXPECT_THAT(Draw(MakeBrush({2, 3, 4, 5}), StretchBoth, {100, 200, 180, 260}), ElementsAreArray(expected));
    ASSERT_THAT(GetFrame().GetDraws(), SizeIs(1));
    EXPECT_EQ(GetFrame().GetDraws()[0].GetTextureName(), u"Skin");
}

TEST_F(BrushDrawingTest, IsNeverSmallerThanItsMargins)
{
    const std::vector<Piece> pieces = Draw(MakeBrush({8, 8, 8, 8}), StretchBoth, {0, 0, 10, 10});
    ASSERT_THAT(pieces, SizeIs(9));
    // Margins of 8 on both sides need 16 pixels but the area has 10, so the brush grows to 17.
    // That leaves one pixel, 8 to 9, for the centre, and the bottom right corner starts at 9.
    EXPECT_EQ(pieces[4].area, (Rectangle{9, 9, 17, 17}));
    EXPECT_EQ(pieces[8].area, (Rectangle{8, 8, 9, 9}));
}

TEST_F(BrushDrawingTest, OnlyTheMiddleRowEndsWithTheScreen)
{
    // A top margin alone gives two rows. The top one stays at -50 although it is off the screen;
    // the middle one would run from -46 to 500 and is cut to 0 and 480, yet still shows all its
    // pixels from 24 to 52.
    EXPECT_THAT(Draw(MakeBrush({.top = 4}), StretchBoth, {0, -50, 10, 500}),
                ElementsAre(Piece{{0, -50, 10, -46}, {10, 20, 42, 24}}, Piece{{0, 0, 10, 480}, {10, 24, 42, 52}}));
}

TEST_F(BrushDrawingTest, EachModePlacesAndMirrorsThePicture)
{
    // The area is 81 by 61 and the picture 32 by 32. Centring leaves 49 and 29 pixels over, whose
    // halves are rounded down to 24 and 14, hence 124 and 214.
    const std::pair<BrushDrawMode, Piece> cases[] = {
        {StretchBoth, {{100, 200, 181, 261}, {10, 20, 42, 52}}},
        {StretchHorizontal, {{100, 214, 181, 246}, {10, 20, 42, 52}}},
        {StretchVertical, {{124, 200, 156, 261}, {10, 20, 42, 52}}},
        {StretchVerticalFlipHorizontal, {{124, 200, 156, 261}, {42, 20, 10, 52}}},
        {StretchVerticalFlipVertical, {{124, 200, 156, 261}, {10, 52, 42, 20}}},
        {Centered, {{124, 214, 156, 246}, {10, 20, 42, 52}}},
        {CenteredFlipHorizontal, {{124, 214, 156, 246}, {42, 20, 10, 52}}},
        {CenteredFlipVertical, {{124, 214, 156, 246}, {10, 52, 42, 20}}},
    };

    const Brush brush = MakeBrush({});
    for (const auto& [mode, piece] : cases)
        EXPECT_THAT(Draw(brush, mode, {100, 200, 181, 261}), ElementsAre(piece)) << "mode " << int(mode);
    for (const BrushDrawMode mode : {Invalid, Count})
        EXPECT_THAT(Draw(brush, mode, {100, 200, 181, 261}), IsEmpty());
}

TEST_F(BrushDrawingTest, CutsTheLastTiles)
{
    // A width of 70 takes tiles of 32, 32 and 6, a height of 40 takes 32 and 8. The cut tiles show
    // only the matching part of the picture, such as pixels 10 to 16, and are not squeezed.
    const Piece expected[] = {
        {{0, 0, 32, 32}, {10, 20, 42, 52}},  {{32, 0, 64, 32}, {10, 20, 42, 52}},  {{64, 0, 70, 32}, {10, 20, 16, 52}},
        {{0, 32, 32, 40}, {10, 20, 42, 28}}, {{32, 32, 64, 40}, {10, 20, 42, 28}}, {{64, 32, 70, 40}, {10, 20, 16, 28}},
    };
    EXPECT_THAT(Draw(MakeBrush({}), Tiled, {0, 0, 70, 40}), ElementsAreArray(expected));
    // Two tiles cover these 40 pixels. The edge of the second, uncut, would be at maxInt + 24,
    // which does not fit in an int.
    EXPECT_THAT(Draw(MakeBrush({}), Tiled, {maxInt - 40, 0, maxInt, 1}), SizeIs(2));
    // A default brush has a picture of no width, with which tiling could never move forward, so
    // nothing is drawn.
    EXPECT_THAT(Draw(Brush(), Tiled, {0, 0, 70, 40}), IsEmpty());
}

TEST_F(BrushDrawingTest, ReportsAnAreaThatShouldHaveFitAndDrawsAnyway)
{
    const Brush brush = MakeBrush({});
    EXPECT_THAT(Draw(brush, CenteredExactSize, {0, 0, 32, 32}), SizeIs(1));
    // The area is 8 pixels too tall, so the picture is centred in it, from 4 to 36. Only this draw
    // is reported; the one that fits exactly is not.
    EXPECT_THAT(Draw(brush, CenteredExactSize, {0, 0, 32, 40}), ElementsAre(Piece{{0, 4, 32, 36}, {10, 20, 42, 52}}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Encountered a DrawArea that doesn't exactly match the Brush's Size...\n\n"
                                          "Brush: Frame\nBrushState: Normal\nBrushSize: 32 x 32\nDrawArea: 32 x 40"));
}

TEST_F(BrushDrawingTest, HandsColourDepthAndAngleToTheBatch)
{
    const Brush brush = MakeBrush({});
    Prim2D::Get().Start(PipelineEffectId::Prim2D);
    brush.Draw(Brush::State::Pressed, {84, 84, 116, 116}, Centered, NamedColor::Red, 0.5f, pi / 4);
    Prim2D::Get().Stop();

    // The top left corner swings up to 22.6 pixels above the centre.
    const Vertex2D corner = GetFrame().GetVertices2D(GetFrame().GetDraws()[0])[0];
    // The centre is at y 100, which puts the corner at about 77.4. The expected value is the whole
    // pixel 77 less the half pixel by which Direct3D 9 sets pixels off from texels.
    EXPECT_EQ(corner.y, 76.5f);
    EXPECT_EQ(corner.z, 0.5f);
    EXPECT_EQ(corner.color, 0xFFFF0000);
}

TEST_F(BrushDrawingTest, ABrushReadBeforeTheDeviceExistsShowsItsOwnPixels)
{
    D3D9Device::Get().ReleaseDevice();
    // The brush is read while there is no device and drawn once there is one, so its pixel box
    // must survive until the texture can be used.
    const Brush brush = MakeBrush({});
    devices.StartGraphics(screenSize);
    EXPECT_THAT(Draw(brush, Centered, {0, 0, 32, 32}), ElementsAre(Piece{{0, 0, 32, 32}, {10, 20, 42, 52}}));
}

TEST_F(BrushDrawingTest, AMissingTextureAndAbsurdMarginsDrawFiniteQuads)
{
    std::filesystem::remove(workingFolder / "Textures/Skin.tga");
    // The negative top margin leaves out the top row, so three columns and two rows remain, which
    // makes six quads. Without a texture, each has the default coordinates.
    Draw(MakeBrush({maxInt, maxInt, minInt, maxInt}), StretchBoth, {10, 10, 50, 50});
    EXPECT_THAT(GetQuads(),
                testing::AllOf(SizeIs(6), testing::Each(testing::Field(&DrawnQuad::texCoords, QuadTexCoords()))));
}

TEST_F(BrushDrawingTest, ContentSitsInsideTheContentMargins)
{
    const Brush brush = MakeBrush({9, 9, 9, 9});
    // The margins move the edges inwards: 10 + 1, 10 + 3, 50 - 2 and 50 - 4. The stretch margins
    // of 9 play no part, and GetAreaForContent undoes the step exactly.
    EXPECT_EQ(brush.GetContentArea({10, 10, 50, 50}), (Rectangle{11, 13, 48, 46}));
    EXPECT_EQ(brush.GetAreaForContent({11, 13, 48, 46}), (Rectangle{10, 10, 50, 50}));
}

} // namespace
} // namespace Velk
