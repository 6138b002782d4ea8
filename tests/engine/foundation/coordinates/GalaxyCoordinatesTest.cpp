/*
 * Checks positions that are split into a whole sector index and a float within the sector, with
 * the offsets, orientations, bases and spheres built on them. A sector is 100000 long on each
 * axis, so most cases sit just beside a multiple of that, where a carry into the index or a loss
 * of precision would show. Expected values are compared exactly, which works because the inputs
 * are chosen to be representable as floats or to round in a known way.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/coordinates/GalaxySphere.h"
#include "tests/support/MathMatchers.h"

#include <cmath>
#include <limits>

namespace Velk
{
namespace
{

// Vectors multiply from the left, so each row is where an owner's axis points: its X along the
// galaxy's Y, its Y along the galaxy's negative X.
constexpr Matrix33 quarterTurnAboutZ{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};

// Leaves the position as given, even outside its sector, so that tests can begin with one that is
// not normalized.
GalaxyPosition AlongX(int sector, float x)
{
    GalaxyPosition position;
    position.sectorIndexX = sector;
    position.sectorPosition.x = x;
    return position;
}

TEST(GalaxyCoordinatesTest, NormalizeMovesWholeSectorsIntoTheIndex)
{
    struct Case
    {
        GalaxyPosition given;
        GalaxyPosition normalized;
    };
    // Exactly 100000 may stay, so both ends of a sector are valid. Going down, 5 and -100000
    // become 3 and 100000; going up, 200000 becomes 2 and 0. The index wraps from maxInt to
    // minInt.
    const Case cases[] = {
        {AlongX(0, -1), AlongX(-1, 99999)},      {AlongX(0, 100000), AlongX(0, 100000)},
        {AlongX(0, 100000.5f), AlongX(1, 0.5f)}, {AlongX(5, -100000), AlongX(3, 100000)},
        {AlongX(0, 200000), AlongX(2, 0)},       {AlongX(maxInt, 100001), AlongX(minInt, 1)},
    };
    for (const Case& test : cases)
    {
        GalaxyPosition position = test.given;
        position.Normalize();
        EXPECT_EQ(position, test.normalized) << test.given.sectorPosition.x;
    }
}

TEST(GalaxyCoordinatesTest, EachAxisHasItsOwnSector)
{
    // On Y, -2 is one sector down and 99998 into it; on Z, 300003 is three sectors and 3.
    const Vector3 journey{100001, -2, 300003};
    const GalaxyPosition end = GalaxyPosition().Add(journey);
    EXPECT_EQ(end.sectorIndexY, -1);
    EXPECT_EQ(end.sectorIndexZ, 3);
    EXPECT_EQ(end.sectorPosition, (Vector3{1, 99998, 3}));
    EXPECT_EQ(GalaxyPosition::GetVectorTo({}, end), journey);
    EXPECT_EQ(GalaxyPosition::GetVectorToAbsolute(end, {}), -journey);
}

TEST(GalaxyCoordinatesTest, NanStaysInItsSectorAndInNoSphere)
{
    const GalaxyPosition lost = AlongX(7, 0).Add({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_EQ(lost.sectorIndexX, 7);
    EXPECT_TRUE(std::isnan(lost.sectorPosition.x));
    // Comparisons with NaN are false, so the point has to pass a test to be inside, not merely
    // fail one to be outside.
    EXPECT_FALSE((GalaxySphere{{}, maxFloat}.ContainsPoint(lost)));
}

TEST(GalaxyCoordinatesTest, OnlyTheAbsoluteVectorLosesPrecisionFarOut)
{
    // A thousand sectors out, floats are 8 apart.
    EXPECT_EQ(GalaxyPosition::GetVectorTo(AlongX(999, 99999), AlongX(1000, 1)).x, 2.0f);
    // The absolute values 99999999 and 100000001 both round to 100000000, so their difference
    // vanishes.
    EXPECT_EQ(GalaxyPosition::GetVectorToAbsolute(AlongX(999, 99999), AlongX(1000, 1)).x, 0.0f);
    // Within one sector the result is still exact, although both absolute values would round to
    // the same float.
    EXPECT_EQ(GalaxyPosition::GetVectorToAbsolute(AlongX(1000, 1), AlongX(1000, 3)).x, 2.0f);
}

TEST(GalaxyCoordinatesTest, InterpolatesAcrossSectors)
{
    const GalaxyPosition from = AlongX(0, 99990);
    const GalaxyPosition to = AlongX(1, 30);
    EXPECT_EQ(GalaxyPosition::Interpolate(from, to, 2, 6, 2), from);
    // The distance is 40 over times 2 to 6, so time 4 adds 20 to 99990 and lands at 10 in the next
    // sector. Time 7 adds 50, as the end does not clamp it, and an empty time span gives the
    // target instead of dividing by zero.
    EXPECT_EQ(GalaxyPosition::Interpolate(from, to, 2, 6, 4), AlongX(1, 10));
    EXPECT_EQ(GalaxyPosition::Interpolate(from, to, 2, 6, 7), AlongX(1, 40));
    EXPECT_EQ(GalaxyPosition::Interpolate(from, to, 2, 2, 2), to);
}

TEST(GalaxyCoordinatesTest, OnlyLocalOffsetsTurnWithTheirOwner)
{
    struct Case
    {
        CoordinateSpace space;
        Vector3 galaxyVector;
        Vector3 localVector;
        GalaxyPosition applied;
    };
    // A local {0, 5, 0} turns into {-5, 0, 0}, and -1 - 5 = -6 lies in sector -1 at 99994. An
    // unknown space yields no galaxy vector, and the position then stays at -1 without even being
    // normalized.
    const Case cases[] = {
        {CoordinateSpace::Local, {-5, 0, 0}, {0, 5, 0}, AlongX(-1, 99994)},
        {CoordinateSpace::Galaxy, {0, 5, 0}, {5, 0, 0}, AlongX(-1, 99999).Add({0, 5, 0})},
        {CoordinateSpace(7), {}, {0, 5, 0}, AlongX(0, -1)},
    };
    for (const Case& test : cases)
    {
        const GalaxyPositionOffset offset(test.space, {0, 5, 0});
        EXPECT_EQ(offset.GetGalaxyVector(quarterTurnAboutZ), test.galaxyVector);
        EXPECT_EQ(offset.GetLocalVector(quarterTurnAboutZ), test.localVector);
        EXPECT_EQ(AlongX(0, -1).ApplyOffset(offset, quarterTurnAboutZ), test.applied);
    }
}

TEST(GalaxyCoordinatesTest, ExtendKeepsTheDirection)
{
    GalaxyPositionOffset offset(CoordinateSpace::Local, {3, 0, 4});
    offset.Extend(5.0f);
    // The length grows from 5 to 10, so each component doubles.
    EXPECT_EQ(offset.offset, (Vector3{6, 0, 8}));
}

TEST(GalaxyCoordinatesTest, OnlyLocalOrientationsTurnWithTheirOwner)
{
    GalaxyOrientation orientation;
    orientation.SetFromDirection(CoordinateSpace::Local, {2, 0, 0});
    EXPECT_EQ(orientation.GetGalaxyRotation(quarterTurnAboutZ), (Matrix33{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}));
    orientation.space = CoordinateSpace::Invalid;
    // Any space but Local leaves the rotation unturned here; its third row is the direction,
    // brought to unit length.
    EXPECT_EQ(orientation.GetGalaxyRotation(quarterTurnAboutZ), (Matrix33{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}));
}

TEST(GalaxyCoordinatesTest, BasisStraightensTheRotationItIsGiven)
{
    GalaxyBasis drifted;
    drifted.position = AlongX(3, 4);
    // The first row keeps its direction and is scaled to length 1, the second loses its part along
    // the first, and the empty third is rebuilt as their cross product.
    drifted.rotation = {{0, 2, 0}, {-1, 1, 0}, {}};

    GalaxyBasis basis;
    basis.AssignOrthonormalized(drifted);
    EXPECT_EQ(basis.position, drifted.position);
    EXPECT_EQ(basis.rotation, quarterTurnAboutZ);
}

TEST(GalaxyCoordinatesTest, SpheresIncludeTheirSurfaceAcrossSectors)
{
    // The surface lies at 99998 + 3, which is 1 in the next sector, and counts as inside. Likewise
    // spheres exactly 3 + 2 apart overlap.
    const GalaxySphere sphere{AlongX(0, 99998), 3.0f};
    EXPECT_TRUE(sphere.ContainsPoint(AlongX(1, 1)));
    EXPECT_FALSE(sphere.ContainsPoint(AlongX(1, 1.5f)));
    EXPECT_TRUE(DoGalaxySpheresOverlap(sphere, {AlongX(1, 3), 2.0f}));

    Vector3 offset;
    float distanceSquared = 0.0f;
    EXPECT_FALSE(DoGalaxySpheresOverlap(sphere, {AlongX(1, 4), 2.0f}, offset, distanceSquared));
    // The offset runs from the second centre to the first, and is filled in even when the spheres
    // do not overlap.
    EXPECT_EQ(offset, (Vector3{-6, 0, 0}));
    EXPECT_EQ(distanceSquared, 36.0f);
}

} // namespace
} // namespace Velk
