#include "game/view/camera/GalaxyCamera.h"
#include "game/view/overlays/PlaceOverlays.h"
#include "game/view/overlays/TacticalGrid.h"
#include "game/view/overlays/WorldLines.h"
#include "tests/support/EngineTest.h"

#include <vector>

namespace Velk
{
namespace
{

using testing::FloatNear;

TEST(WorldLinesTest, ThePulseRunsAlongTheLineOnceASecond)
{
    const struct
    {
        float seconds;
        float start;
        float tail;
        float head;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f}, // The band is gathered before the start.
        {0.5f, 0.2f, 0.4f, 0.5f},
        {0.8f, 0.68f, 0.88f, 0.98f},
        {1.0f, 1.0f, 1.0f, 1.0f}, // And past the end.
    };
    for (const auto& [seconds, start, tail, head] : cases)
    {
        const WorldLines::Pulse pulse = WorldLines::GetPulseAt(seconds);
        EXPECT_THAT(pulse.start, FloatNear(start, 1e-5f)) << seconds;
        EXPECT_THAT(pulse.tail, FloatNear(tail, 1e-5f)) << seconds;
        EXPECT_THAT(pulse.head, FloatNear(head, 1e-5f)) << seconds;
    }
}

class WorldLinesClipTest : public EngineTest
{
protected:
    WorldLinesClipTest() { camera.SetPerspective(1.0f, 10.0f, 1e7f); }

    GalaxyCamera camera; ///< At the origin, looking along z.
    WorldLines lines{camera};
    Vector3 from;
    Vector3 to;
};

TEST_F(WorldLinesClipTest, APieceIsCutToItsFirstAndLastSamplesBeyondTheNearPlane)
{
    EXPECT_FALSE(lines.ClipToNearPlane({0.0f, 0.0f, -100.0f}, {3.0f, 0.0f, 9.0f}, from, to)) << "wholly behind";

    // Samples every 10 units from z = -50: the first beyond z = 10 is at 20.
    ASSERT_TRUE(lines.ClipToNearPlane({0.0f, 0.0f, -50.0f}, {0.0f, 0.0f, 100.0f}, from, to));
    EXPECT_THAT(from.z, FloatNear(20.0f, 1e-4f));
    EXPECT_THAT(to.z, FloatNear(100.0f, 1e-4f));
}

std::vector<TacticalGridEdge> GetGrid(float outer, float inner, float spacing)
{
    std::vector<TacticalGridEdge> edges;
    ForEachTacticalGridEdge(outer, inner, spacing, [&](const TacticalGridEdge& edge) { edges.push_back(edge); });
    return edges;
}

TEST(TacticalGridTest, CoversTheOuterRadiusInCellsOfTheSpacing)
{
    EXPECT_TRUE(GetGrid(100.0f, 0.0f, 100.0f).empty()) << "one spacing makes a single cell";
    EXPECT_TRUE(GetGrid(1000.0f, 0.0f, 0.0f).empty()) << "a spacing of 0 asks for no grid";
    EXPECT_TRUE(GetGrid(1000.0f, 0.0f, -5.0f).empty());

    // 3.5 spacings: four cells a side of 2 x 350 / 3, from -350, each line of four edges, five lines each way.
    const std::vector<TacticalGridEdge> grid = GetGrid(350.0f, 0.0f, 100.0f);
    ASSERT_EQ(grid.size(), 40u);
    const float cell = 700.0f / 3.0f;
    EXPECT_THAT(grid[0].offset, FloatNear(-350.0f, 1e-3f));
    EXPECT_THAT(grid[0].from, FloatNear(-350.0f, 1e-3f));
    EXPECT_THAT(grid[0].to, FloatNear(-350.0f + cell, 1e-3f));
    EXPECT_THAT(grid[19].offset, FloatNear(-350.0f + 4.0f * cell, 1e-3f)) << "the far edge of the last column";

    // Three spacings: an odd count shifts the grid by half a cell, so that it stays centred.
    const std::vector<TacticalGridEdge> odd = GetGrid(300.0f, 0.0f, 100.0f);
    EXPECT_THAT(odd.front().offset, FloatNear(-450.0f, 1e-3f));
    EXPECT_THAT(odd[9].offset, FloatNear(450.0f, 1e-3f)) << "three edges to a line";
}

TEST(TacticalGridTest, LeavesTheInnerCircleClear)
{
    // Three cells a side of 300 from -450. Of the line 150 to the left of the centre, the middle edge lies within the
    // circle of 250, and the others end on it, 200 from the line's middle.
    std::vector<TacticalGridEdge> line;
    for (const TacticalGridEdge& edge : GetGrid(300.0f, 250.0f, 100.0f))
        if (edge.isAlongForward && edge.offset == -150.0f)
            line.push_back(edge);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_THAT(line[0].from, FloatNear(-450.0f, 1e-3f));
    EXPECT_THAT(line[0].to, FloatNear(-200.0f, 1e-3f));
    EXPECT_THAT(line[1].from, FloatNear(200.0f, 1e-3f));
    EXPECT_THAT(line[1].to, FloatNear(450.0f, 1e-3f));
}

TEST(CultureLaneTest, EachEndsCultureCoversItsShareAndTheRestIsPlain)
{
    const CultureLaneSpans spans = GetCultureLaneSpans(0.3f, 0.5f);
    ASSERT_TRUE(spans.fromA && spans.fromB && spans.gap);
    EXPECT_FLOAT_EQ(spans.fromA->to, 0.3f);
    EXPECT_FLOAT_EQ(spans.fromB->from, 0.5f);
    EXPECT_FLOAT_EQ(spans.gap->from, 0.3f);
    EXPECT_FLOAT_EQ(spans.gap->to, 0.5f);

    EXPECT_FALSE(GetCultureLaneSpans(0.3f, 0.7f).gap) << "the two cultures meet";
    const CultureLaneSpans none = GetCultureLaneSpans(0.0f, 0.0f);
    EXPECT_FALSE(none.fromA || none.fromB);
    EXPECT_TRUE(none.gap);
}

} // namespace
} // namespace Velk
