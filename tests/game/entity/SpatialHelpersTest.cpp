/*
 * Checks the distance, direction, angle and projection helpers on frigates placed by coordinates.
 * The places are chosen so that each answer can be worked out by hand, including two entities
 * across a sector boundary, two at one place, and a vector flattened for a ship with and without a
 * parent planet.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

/// Frigates that face the galaxy's forward axis, z.
class SpatialHelpersTest : public ShipsTest
{
protected:
    Entity& FrigateAt(const Vector3& place) { return CreateShip(frigateName, -1, place); }
};

TEST_F(SpatialHelpersTest, EntitiesOnEitherSideOfASectorBoundaryAreAsFarApartAsTheirPlaces)
{
    // The two lie in different sectors, so a difference of their in-sector places alone would not
    // give 10.
    Entity& near = FrigateAt({99995.0f, 0.0f, 0.0f});
    Entity& beyond = FrigateAt({100005.0f, 0.0f, 0.0f});
    ASSERT_EQ(beyond.GetISpatial()->GetBasis().position.sectorIndexX, 1);

    EXPECT_EQ(GetDistanceBetweenEntities(false, near, beyond), 10.0f);
    EXPECT_EQ(GetVectorBetweenEntities(near, beyond), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(GetVectorBetweenEntities(beyond, near), Vector3(-10.0f, 0.0f, 0.0f));
}

TEST_F(SpatialHelpersTest, AnAngleIsMeasuredFromTheHeadingAndNoDirectionLiesAtRightAngles)
{
    Entity& viewer = FrigateAt({});
    Entity& ahead = FrigateAt({0.0f, 0.0f, 100.0f});
    Entity& aside = FrigateAt({100.0f, 0.0f, 100.0f});
    Entity& behind = FrigateAt({0.0f, 0.0f, -100.0f});
    Entity& alongside = FrigateAt({});

    // The one aside lies at 45 degrees, between 44 and 46. The one alongside is at the viewer's
    // own place: its zero vector counts as 90 degrees, between 89.5 and 90.5.
    const struct
    {
        Entity* target;
        float angle;
        bool within;
    } cases[] = {
        {&ahead, 0.0f, true},     {&aside, 46.0f, true},     {&aside, 44.0f, false},
        {&behind, 179.0f, false}, {&alongside, 90.5f, true}, {&alongside, 89.5f, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(IsEntityWithinAngle(viewer, c.angle * radiansPerDegree, *c.target), c.within);
        const Vector3 direction = GetVectorBetweenEntities(viewer, *c.target);
        EXPECT_EQ(IsDirectionWithinAngle(viewer, direction, c.angle * radiansPerDegree), c.within);
    }
}

/// The planet's up axis is stretched to twice its length: the projection divides by its square.
TEST_F(SpatialHelpersTest, AVectorIsFlattenedIntoThePlaneOfTheGravityWell)
{
    Entity& planet = Create("PlanetTerran");
    planet.GetISpatialModification()->GetModifiableBasis().rotation.up = {0.0f, 2.0f, 0.0f};
    Entity& ship = FrigateAt({});
    Entity& drifter = FrigateAt({});
    planet.GetIParent()->AddChild(ship);

    // The dot product with up is 8; 8 / 4 gives 2, and twice up takes 4 from y. Without the
    // division y would come out as 4 - 16 = -12.
    EXPECT_EQ(ProjectOntoOrbitBodyPlane(ship, {3.0f, 4.0f, 5.0f}), Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(ProjectOntoOrbitBodyPlane(ship, {0.0f, 2.0f, 0.0f}), Vector3());
    EXPECT_EQ(ProjectOntoOrbitBodyPlane(drifter, {3.0f, 4.0f, 5.0f}), Vector3(3.0f, 4.0f, 5.0f)) << "no gravity well";
}

} // namespace
} // namespace Velk
