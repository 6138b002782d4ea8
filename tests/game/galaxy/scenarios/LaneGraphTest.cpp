#include "engine/foundation/math/RandomStream.h"
#include "game/galaxy/scenarios/randomizer/LaneGraph.h"
#include "tests/support/EngineTest.h"

#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using LaneGraph = GalaxyScenarioRandomizer::LaneGraph;
using Lanes = std::vector<std::pair<int, int>>;

constexpr int sun = GalaxyScenarioConnection::starItself;

class LaneGraphTest : public EngineTest
{
protected:
    LaneGraph MakeGraph(Point starPos, const std::vector<Point>& planets)
    {
        star = {};
        star.pos = starPos;
        for (const Point pos : planets)
            star.planets.EmplaceBack().pos = pos;
        return LaneGraph(star);
    }

    Lanes GetLanes() const
    {
        Lanes lanes;
        for (const GalaxyScenarioConnection& lane : star.connections)
            lanes.emplace_back(lane.planetIndexA, lane.planetIndexB);
        return lanes;
    }

    GalaxyScenarioStar star;
    RandomStream stream{5};
};

TEST_F(LaneGraphTest, OfTwoLanesThatCrossOnlyTheFirstIsLaidAtAnyScale)
{
    // The star and three planets on the corners of a square, so each has two neighbours at the same distance.
    for (const int half : {5, 1 << 15, maxInt})
    {
        LaneGraph graph = MakeGraph({-half, -half}, {{half, -half}, {half, half}, {-half, half}});
        graph.LayNearLanes(maxFloat, 1.0f, stream);
        EXPECT_EQ(GetLanes(), (Lanes{{0, sun}, {0, 1}, {0, 2}, {1, 2}, {2, sun}})) << half;
    }
}

TEST_F(LaneGraphTest, ALaneThatTouchesAnotherCrossesIt)
{
    // The third planet lies on the lane between the first two, and may only be joined along it.
    LaneGraph graph = MakeGraph({5, 9}, {{0, 0}, {10, 0}, {5, 0}});
    graph.LayNearLanes(10.0f, 1.0f, stream);
    EXPECT_EQ(GetLanes(), (Lanes{{0, 2}, {0, 1}, {1, 2}}));
}

TEST_F(LaneGraphTest, EachPairWithinReachDrawsOnce)
{
    // The draws are 0.17, 0.68, 0.92 and 0.92. The last planet is beyond the reach of all but the second.
    LaneGraph graph = MakeGraph({0, 0}, {{30, 0}, {0, 40}, {0, 90}});
    graph.LayNearLanes(50.0f, 0.7f, stream);
    EXPECT_EQ(GetLanes(), (Lanes{{0, sun}, {0, 1}}));
    EXPECT_NEAR(stream.GetFloat(), 0.7668f, 0.0001f);
}

TEST_F(LaneGraphTest, AnIslandIsJoinedOnceByItsPlanetNearestToTheStar)
{
    LaneGraph graph = MakeGraph({0, 0}, {{110, 0}, {100, 0}, {60, 0}});
    graph.LayNearLanes(10.0f, 1.0f, stream);
    graph.ReachEveryPlanet();
    EXPECT_EQ(GetLanes(), (Lanes{{0, 1}, {2, sun}, {1, 2}}));
}

TEST_F(LaneGraphTest, TheLongerOfTwoLanesAtAnAcuteAngleGoesByWayOfTheShorter)
{
    struct Case
    {
        Point nearPlanet;
        Point farPlanet;
        Lanes expected;
    };
    const std::vector<Case> cases = {
        {{50, 0}, {94, 34}, {{0, 1}, {1, 2}}},             // 20 degrees apart, as seen from the first planet.
        {{60, 0}, {57, 40}, {{0, 1}, {0, 2}, {1, 2}}},     // 35 degrees.
        {{-50, -10}, {-52, 10}, {{0, 1}, {0, 2}, {1, 2}}}, // 22 degrees, but on either side of due left.
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "far planet at " << test.farPlanet.x << ", " << test.farPlanet.y);
        LaneGraph graph = MakeGraph({0, 1000}, {{0, 0}, test.nearPlanet, test.farPlanet});
        graph.LayNearLanes(100.0f, 1.0f, stream);
        graph.PruneAcutePairs();
        EXPECT_EQ(GetLanes(), test.expected);
    }
}

TEST_F(LaneGraphTest, PlanetsOnTopOfEachOtherGetALimitedNumberOfLanes)
{
    LaneGraph graph = MakeGraph({0, 0}, std::vector<Point>(GalaxyScenarioRandomizer::planetLimitPerStar));
    graph.LayNearLanes(0.0f, 1.0f, stream);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too close together")));
    EXPECT_EQ(star.connections.GetCount(), LaneGraph::nearLaneLimit);
}

} // namespace
} // namespace Velk
