/*
 * Checks the 2D batch: rectangles and quads are queued between Start and Stop and become draws
 * when the queue is flushed, whether by Stop, a change of texture, another Start or a full queue.
 * The tests read the recorded vertices, indexes and draws of the current frame, or a picture
 * painted from them. Prim2D is a singleton, so a tile source or trace file set by a test must be
 * taken away again. The last test covers the points of line graphs, which need no device.
 */
#include "engine/foundation/files/File.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/primitives/ClampedViewport.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/textures/TextureSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/DrawingTest.h"

#include <functional>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::FieldsAre;

class Prim2DTest : public DrawingTest
{
protected:
    Prim2DTest()
    {
        WriteTexture("Skin", {4, 4});
        skin = TextureSystem::Get().FindOrLoadTexture(u"Skin");
    }

    /// Of each draw.
    std::vector<int> CountQuads() const
    {
        std::vector<int> counts;
        // Each quad is two triangles.
        for (const RecordedDraw& draw : GetFrame().GetDraws())
            counts.push_back(draw.GetPrimitiveCount() / 2);
        return counts;
    }

    void DrawRectangles(int count)
    {
        batch.Start(PipelineEffectId::Prim2D);
        for (int i = 0; i < count; ++i)
            batch.AddRectangle(NamedColor::Red, {10, 20, 30, 40});
        batch.Stop();
    }

    Prim2D& batch = Prim2D::Get();
    TextureRef skin;
};

TEST_F(Prim2DTest, ExpandsQuadsIntoVerticesOnPixelEdges)
{
    batch.Start(PipelineEffectId::Prim2DAdditive, skin.get());
    batch.AddRectangle(NamedColor::Red, {10, 20, 30, 40});
    batch.AddQuad({{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}, NamedColor::Blue, NamedColor::Yellow,
                  QuadTexCoords::FromEdges(0.1f, 0.2f, 0.3f, 0.4f), 0.75f);
    batch.Stop();

    ASSERT_EQ(GetFrame().GetDraws().size(), 1u);
    const RecordedDraw& draw = GetFrame().GetDraws()[0];
    EXPECT_EQ(draw.GetEffectName(), u"Prim2DAdditive.fx");
    EXPECT_EQ(draw.GetTextureName(), u"Skin");
    // Two triangles share the diagonal from corner 0 to corner 2, and the second quad repeats the
    // pattern 4 higher.
    EXPECT_TRUE(std::ranges::equal(GetFrame().GetIndices(draw), std::array{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));

    // Positions are moved by half a pixel because Direct3D 9 puts pixel centres on whole
    // coordinates. The first colour goes to the first two corners, the second to the other two.
    const Vertex2D expected[] = {
        {9.5f, 19.5f, 0.0f, 0xFFFF0000, 0.0f, 0.0f},  {29.5f, 19.5f, 0.0f, 0xFFFF0000, 1.0f, 0.0f},
        {29.5f, 39.5f, 0.0f, 0xFFFF0000, 1.0f, 1.0f}, {9.5f, 39.5f, 0.0f, 0xFFFF0000, 0.0f, 1.0f},
        {0.5f, 1.5f, 0.75f, 0xFF0000FF, 0.1f, 0.2f},  {2.5f, 3.5f, 0.75f, 0xFF0000FF, 0.3f, 0.2f},
        {4.5f, 5.5f, 0.75f, 0xFFFFFF00, 0.3f, 0.4f},  {6.5f, 7.5f, 0.75f, 0xFFFFFF00, 0.1f, 0.4f}};
    EXPECT_TRUE(std::ranges::equal(GetFrame().GetVertices2D(draw), expected));
}

TEST_F(Prim2DTest, CoversExactlyThePixelsOfARectangle)
{
    DrawRectangles(1);

    const Bitmap picture = devices.graphics.Paint();
    // Right and bottom are exclusive: 10 to 30 covers the columns 10 to 29. Without the half pixel
    // shift, such edges would run through pixel centres.
    for (const Point inside : {Point{10, 20}, Point{29, 39}})
        EXPECT_EQ(picture.At(inside.x, inside.y).ToPacked(), 0xFFFF0000);
    for (const Point outside : {Point{9, 20}, Point{10, 19}, Point{30, 39}, Point{29, 40}})
        EXPECT_EQ(picture.At(outside.x, outside.y).ToPacked(), 0xFF000000);
}

TEST_F(Prim2DTest, AFullQueueStartsANewDraw)
{
    // A draw holds at most 999 quads, so 999 fit in one and 1000 need two. An empty batch makes no
    // draw at all.
    DrawRectangles(999);
    DrawRectangles(0);
    DrawRectangles(1000);
    EXPECT_THAT(CountQuads(), ElementsAre(999, 999, 1));
    EXPECT_EQ(batch.GetDrawCount(), 3);
}

TEST_F(Prim2DTest, QuadsKeepTheTextureAndEffectThatTheyWereAddedUnder)
{
    const auto add = [&] { batch.AddRectangle(NamedColor::White, {0, 0, 1, 1}); };
    batch.Start(PipelineEffectId::Prim2D);
    add();
    batch.SetTexture(skin.get());
    add();
    // Setting the same texture again still flushes, hence two draws with Skin.
    batch.SetTexture(skin.get());
    add();
    // Start without a Stop before it flushes what is queued and goes back to no texture.
    batch.Start(PipelineEffectId::Prim2DAdditive);
    add();
    batch.Stop();

    std::vector<std::string> draws;
    for (const RecordedDraw& draw : GetFrame().GetDraws())
        draws.push_back(ToUtf8(Format("%s(%s)", draw.GetEffectName(), draw.GetTextureName())));
    EXPECT_THAT(draws, ElementsAre("Prim2D.fx()", "Prim2D.fx(Skin)", "Prim2D.fx(Skin)", "Prim2DAdditive.fx()"));
    EXPECT_FALSE(batch.IsActive());
}

TEST_F(Prim2DTest, ABorderIsFourOverlappingRectangles)
{
    batch.Start(PipelineEffectId::Prim2D);
    batch.AddRectangleBorder(NamedColor::White, {0, 0, 10, 10}, 2);
    batch.Stop();
    // Top, right, bottom, left; each runs the full length, so the corners are covered twice.
    EXPECT_THAT(GetQuadAreas(), ElementsAre(Rectangle{0, 0, 10, 2}, Rectangle{8, 0, 10, 10}, Rectangle{0, 8, 10, 10},
                                            Rectangle{0, 0, 2, 10}));
}

TEST_F(Prim2DTest, RotatesAboutTheCentreAndTruncates)
{
    // By 30 degrees about (120, 110): the corner (-20, -10) goes to (-12.3, -18.7).
    batch.Start(PipelineEffectId::Prim2D);
    batch.AddRotatedRectangle(NamedColor::White, {100, 100, 140, 120}, pi / 6);
    batch.Stop();

    std::vector<std::pair<float, float>> corners;
    // Adding 0.5 undoes the half pixel shift. The first corner is at (107.68, 91.34) and becomes
    // (107, 91): the centre is added before truncating, as the offset -12.3 cut to -12 would give
    // 108.
    for (const Vertex2D& vertex : GetFrame().GetVertices2D(GetFrame().GetDraws()[0]))
        corners.emplace_back(vertex.x + 0.5f, vertex.y + 0.5f);
    EXPECT_THAT(corners, ElementsAre(FieldsAre(107, 91), FieldsAre(142, 111), FieldsAre(132, 128), FieldsAre(97, 108)));
}

TEST_F(Prim2DTest, ATileShowsItsPartOfTheEnlargedScreen)
{
    struct Tiling : ScreenTileSource
    {
        std::optional<ScreenTile> GetScreenTile() const override { return tile; }
        std::optional<ScreenTile> tile;
    } tiling;

    batch.SetTileSource(&tiling);
    // Without a tile the source changes nothing.
    DrawRectangles(1);
    // Everything is enlarged 3 times and moved by whole screens of 640 by 480: x is 10 * 3 - 1 *
    // 640 = -610, y is 20 * 3 - 2 * 480 = -900.
    tiling.tile = ScreenTile{.column = 1, .row = 2, .tilesPerSide = 3};
    DrawRectangles(1);
    // The source is a local variable, and the batch would otherwise keep pointing to it after the
    // test.
    batch.SetTileSource(nullptr);
    EXPECT_THAT(GetQuadAreas(), ElementsAre(Rectangle{10, 20, 30, 40}, Rectangle{-610, -900, -550, -840}));
}

TEST_F(Prim2DTest, TracesItsSteps)
{
    File trace = File::Open(u"trace.txt", FileMode::Log, FileType::Binary);
    batch.SetTraceFile(&trace);
    batch.Start(PipelineEffectId::Prim2D, skin.get());
    batch.AddRectangleBorder(NamedColor::White, {0, 0, 10, 10}, 1);
    batch.Stop();
    batch.SetTraceFile(nullptr);

    // SetTexture flushes after writing its own line, hence the flushes of 0. Stop first flushes
    // the 4 rectangles of the border, then clears the texture. The file is read while trace is
    // still open, so the lines must already be in it.
    EXPECT_EQ(ReadWholeFile(workingFolder / "trace.txt"), "Prim2D:Start\n"
                                                          "Prim2D:SetTexture - Skin\n"
                                                          "Prim2D:Flush - 0 Rectangles\n"
                                                          "Prim2D:Flush - 4 Rectangles\n"
                                                          "Prim2D:SetTexture - NULL\n"
                                                          "Prim2D:Flush - 0 Rectangles\n"
                                                          "Prim2D:Stop\n");
}

TEST_F(Prim2DTest, DrawsNothingWithoutADeviceAndAgainOnANewOne)
{
    batch.Start(PipelineEffectId::Prim2D);
    batch.AddRectangle(NamedColor::White, {0, 0, 1, 1});
    // The device goes while a rectangle is queued. Stop must cope with that, and the rectangle
    // must not turn up on the next device.
    D3D9Device::Get().ReleaseDevice();
    batch.Stop();
    DrawRectangles(5);

    devices.StartGraphics(screenSize);
    BeginFrame();
    DrawRectangles(2);
    EXPECT_THAT(CountQuads(), ElementsAre(2));
}

TEST_F(Prim2DTest, ASteadyFrameAllocatesNothing)
{
    // Lets the buffers grow to the size needed, so that the same load in the next frame can reuse
    // them.
    DrawRectangles(4000);
    BeginFrame();

    const AllocationCounter allocations;
    DrawRectangles(4000);
    EXPECT_EQ(allocations.GetCount(), 0);
}

TEST_F(Prim2DTest, ClampsAViewportToTheBackBuffer)
{
    EXPECT_EQ(MakeClampedViewport({-5, 10, 700, 500}, 0.25f, 0.5f), (Viewport{{0, 10, 640, 480}, 0.25f, 0.5f}));
    // Wholly outside the back buffer, and below with right and left swapped: both shrink to
    // nothing instead of getting a negative size.
    EXPECT_EQ(MakeClampedViewport({650, -30, 700, -10}).area.GetSize(), Size());
    EXPECT_EQ(MakeClampedViewport({50, 50, 40, 60}).area.GetWidth(), 0);
}

// Without a function there is no range, and GetValue must not be called, since an empty
// std::function throws.
struct Graph : Prim2D::LineCoordGenerator
{
    Graph(float start, std::function<float(float)> function) : start(start), function(std::move(function)) {}

    float GetStartFraction() const override { return start; }
    bool HasRange() const override { return bool(function); }
    float GetValue(float position) const override { return function(position); }

    float start;
    std::function<float(float)> function;
};

TEST(LineCoordsTest, KeepsThePointsWhereTheHeightChanges)
{
    const auto build = [](const Graph& graph) { return Prim2D::BuildLineCoords(graph, {100, 10, 300, 20}); };

    // 100 + 0.499 * 200 = 199.8, truncated to 199. Without a range the line runs along the bottom
    // to the right edge.
    EXPECT_THAT(build({0.499f, nullptr}), ElementsAre(Point{199, 20}, Point{300, 20}));

    // A height of 2.5 rounds to 2, one of 7.5 to 8, and a line of height 0 stays inside the area.
    EXPECT_THAT(build({0.5f, [](float) { return 0.25f; }}), ElementsAre(Point{200, 18}, Point{299, 18}));
    // The range is sampled at 100 positions, here 2 pixels apart, so the last is at 298. The
    // height changes at position 0.50, which is x = 200. Points of equal height are left out
    // except for the last, which ends the line.
    EXPECT_THAT(build({0.0f, [](float position) { return position < 0.495f ? 0.0f : 0.75f; }}),
                ElementsAre(Point{100, 19}, Point{200, 12}, Point{298, 12}));
    // Every sample has another height, so all 100 are kept.
    EXPECT_EQ(build({0.0f, [](float position) { return position * 100.0f; }}).GetCount(), 100);
}

} // namespace
} // namespace Velk
