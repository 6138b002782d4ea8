/*
 * Checks rays against spheres, planes and triangles, and then overlaps between spheres, swept
 * spheres and oriented boxes. The ray tests run tables through one helper, which compares both the
 * returned flag and the distances gathered in a hit list. The box tests also watch the global
 * random streams, because a box overlap may draw from the simulation stream and must leave the
 * presentation stream alone.
 */
#include "engine/foundation/math/OrientedBox.h"
#include "engine/foundation/math/Plane.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Sphere.h"
#include "engine/foundation/math/SweptSphere.h"
#include "engine/foundation/math/Triangle.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

#include <optional>
#include <vector>

namespace Velk
{
namespace
{

using IntersectionTest = EngineTest;

struct RayCase
{
    Vector3 origin;
    // Need not be of unit length: distances count in multiples of it, so a sphere entered at 8
    // along {2, 0, 0} is hit at 4.
    Vector3 direction;
    // The expected hits in the order they are added; empty means a miss.
    std::vector<float> distances;
};

void ExpectHits(auto intersectsRay, const std::vector<RayCase>& cases)
{
    for (const RayCase& test : cases)
    {
        SCOPED_TRACE(testing::PrintToString(test.origin));
        // A fresh list for each case, because hits left from an earlier ray would make a miss
        // return true.
        HitList hits;
        EXPECT_EQ(intersectsRay(test.origin, test.direction, hits), !test.distances.empty());
        EXPECT_THAT(hits.GetDistances(), testing::ElementsAreArray(test.distances));
    }
}

OrientedBox CubeAt(const Vector3& center, const Matrix33& axes = {})
{
    // The sizes are half extents, so the cube is 4 wide.
    return {center, {2, 2, 2}, axes};
}

TEST_F(IntersectionTest, RayHitsASphereOnlyAhead)
{
    const Sphere sphere({10, 0, 0}, 2.0f);
    // From inside the sphere only the exit counts, and a ray that grazes it gives one hit instead
    // of two equal ones.
    ExpectHits([&](auto&... ray) { return sphere.IntersectsRay(ray...); }, {{{0, 0, 0}, {2, 0, 0}, {4, 6}},
                                                                            {{9, 0, 0}, {1, 0, 0}, {3}},
                                                                            {{0, 2, 0}, {1, 0, 0}, {10}},
                                                                            {{0, 3, 0}, {1, 0, 0}, {}},
                                                                            {{20, 0, 0}, {1, 0, 0}, {}},
                                                                            {{20, 2, 0}, {1, 0, 0}, {}}});
}

TEST_F(IntersectionTest, RayHitsAPlaneAheadOrBehind)
{
    const Plane plane = Plane::FromNormalAndPoint({0, 4, 0}, {7, 3, 7});
    // The plane is y = 3. From y = 9 moving up by 2, the distance is (3 - 9) / 2 = -3, so planes
    // behind the origin count. The last ray is so nearly parallel that it counts as a miss.
    ExpectHits([&](auto&... ray) { return plane.IntersectsRay(ray...); },
               {{{0, 8, 0}, {0, -1, 0}, {5}}, {{0, 9, 0}, {0, 2, 0}, {-3}}, {{0, 7, 0}, {1, -0.00005f, 0}, {}}});

    // In floats, 1e8 + 1 is 1e8, which would put the ray's origin on the plane.
    const Plane distant = {{1, 1, 0}, -1e8f};
    ExpectHits([&](auto&... ray) { return distant.IntersectsRay(ray...); }, {{{1e8f, 1, 0}, {-1, 0, 0}, {1}}});
}

TEST_F(IntersectionTest, RayHitsEitherFaceOfATriangleAndItsEdges)
{
    const Triangle triangle{{0, 0, 5}, {4, 0, 5}, {0, 4, 5}};
    // The point {2, 2} lies on the slanted edge x + y = 4 and still hits. A ray that starts on the
    // triangle does not, nor does one whose direction is very short.
    ExpectHits([&](auto&... ray) { return RayIntersectsTriangle(triangle, ray...); },
               {{{1, 1, 0}, {0, 0, 1}, {5}},
                {{1, 1, 7}, {0, 0, -1}, {2}},
                {{2, 2, 0}, {0, 0, 1}, {5}},
                {{3, 2, 0}, {0, 0, 1}, {}},
                {{-1, 1, 0}, {0, 0, 1}, {}},
                {{1, -1, 0}, {0, 0, 1}, {}},
                {{1, 1, 5}, {0, 0, 1}, {}},
                {{1, 1, 4}, {0, 0, 0.0005f}, {}}});
}

TEST_F(IntersectionTest, EarlierHitsCountAndAFullListTakesNoMore)
{
    const Sphere sphere({10, 0, 0}, 2.0f);
    HitList hits;
    // Each ray adds two hits, at 8 and 12, so the list is offered twice what it can hold.
    for (int ray = 0; ray < HitList::capacity; ++ray)
        sphere.IntersectsRay({}, {1, 0, 0}, hits);
    // This ray misses, but the flag tells whether the list holds hits at all.
    EXPECT_TRUE(sphere.IntersectsRay({}, {0, 1, 0}, hits));
    EXPECT_THAT(hits.GetDistances(), testing::SizeIs(HitList::capacity));
}

TEST_F(IntersectionTest, SpheresThatTouchIntersect)
{
    const Sphere sphere({0, 0, 0}, 2.0f);
    float distanceSquared = 0.0f;
    EXPECT_TRUE(sphere.Intersects({{3, 4, 0}, 3.0f}));
    // 25 exceeds (2 + 2.9)^2 = 24.01. The squared distance is written on a miss too.
    EXPECT_FALSE(sphere.Intersects({{3, 4, 0}, 2.9f}, distanceSquared));
    EXPECT_EQ(distanceSquared, 25.0f);
}

TEST_F(IntersectionTest, SweptSphereHitsAlongItsSideButNotWithItsEnds)
{
    const SweptSphere swept{{0, 0, 0}, {20, 0, 0}, 3.0f};
    EXPECT_TRUE(SweptSphereIntersectsSphere(swept, {{10, 4, 0}, 1.0f}));
    EXPECT_FALSE(SweptSphereIntersectsSphere(swept, {{10, 4.5f, 0}, 1.0f}));
    // The centres are 2 apart, well within the radii, but this one lies past the end of the
    // segment.
    EXPECT_FALSE(SweptSphereIntersectsSphere(swept, {{22, 0, 0}, 1.0f}));
}

TEST_F(IntersectionTest, BoxesPushAlongTheirCentresByTheLeastOverlap)
{
    // The boxes overlap by 4 - 1.5 = 2.5 along x and 4 - 2 = 2 along y, so the depth is 2. The
    // push has that length but points from the second centre to the first: {0.6, 0.8, 0} * 2.
    const std::optional<BoxOverlap> overlap = OrientedBoxesIntersect(CubeAt({1.5f, 2, 0}), CubeAt({}));
    ASSERT_TRUE(overlap);
    EXPECT_EQ(overlap->depth, 2.0f);
    EXPECT_THAT(overlap->push, IsNearVector({1.2f, 1.6f, 0}));

    // Unlike spheres, boxes that merely touch do not intersect.
    EXPECT_FALSE(OrientedBoxesIntersect(CubeAt({4, 0, 0}), CubeAt({})));
    // Boxes with clearly separate centres take no draw.
    EXPECT_EQ(RandomStreams::Get().simulation, RandomStream(5));
}

TEST_F(IntersectionTest, CrossedEdgesSeparateBoxesThatNoFaceDoes)
{
    // Each cube stands on an edge and reaches 2.83 up and down.
    const OrientedBox lower = CubeAt({}, Matrix33::MakeRotationZ(pi / 4));
    const Matrix33 upperAxes = Matrix33::FromAxisAngle({1, 0, 0}, pi / 4);
    // The edges meet at 2 * 2.83 = 5.66. At 5.7 the boxes still overlap along each face normal, so
    // only the axis perpendicular to both crossed edges can part them.
    EXPECT_TRUE(OrientedBoxesIntersect(CubeAt({0, 5.6f, 0}, upperAxes), lower));
    EXPECT_FALSE(OrientedBoxesIntersect(CubeAt({0, 5.7f, 0}, upperAxes), lower));
}

TEST_F(IntersectionTest, CoincidentBoxesPartAsTheSimulationStreamDecides)
{
    // The stream starts with 0.17 and 0.68.
    const OrientedBox longBox{{0, 1, 0}, {9, 1, 1}, {}};
    // Each call takes one draw for the sign: 0.17 gives -1 and 0.68 gives 1. The push here has
    // unit length while the depth stands apart.
    EXPECT_THAT(OrientedBoxesIntersect(CubeAt({}), longBox).value(), testing::FieldsAre(Vector3{-1, 0, 0}, 9.0f));
    EXPECT_THAT(OrientedBoxesIntersect(CubeAt({}), longBox).value(), testing::FieldsAre(Vector3{1, 0, 0}, 9.0f));
    EXPECT_EQ(RandomStreams::Get().presentation, RandomStream(5));
}

} // namespace
} // namespace Velk
