#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestNodes.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>

#include <optional>

namespace Velk
{
namespace
{

using SwerveTest = ShipTest;

TEST_F(SwerveTest, AShipSteersAroundWhatLiesAheadOrStopsAtItsSurface)
{
    // Two ships of radius 10 and an arrival distance of 2.5, in a gravity well at the origin; the mover stands at the
    // origin facing +z, on its way to its destination. A swerve aims beside the obstacle: out of it by both radii
    // along the line of centres, and sideways by both radii and the arrival distance, 22.5. Sideways is +z turned a
    // quarter about the up axis, right-handed, toward +x; but the float quarter turn lies a hair past a right angle,
    // so the side leans a hair away from a destination dead ahead and is reversed, to -x.
    struct Case
    {
        const char* name;
        float obstacleZ;
        Vector3 destination;
        std::optional<Vector3> swerve; ///< From the well.
        DestinationGoal goal;          ///< The mover's steering afterwards.
    };
    const Case cases[] = {
        {"head-on", 100.0f, {0.0f, 0.0f, 1000.0f}, Vector3(-22.5f, 0.0f, 80.0f), DestinationGoal::PassThrough},
        {"a destination inside the obstacle moves to its surface",
         100.0f,
         {0.0f, 0.0f, 105.0f},
         Vector3(0.0f, 0.0f, 120.0f),
         DestinationGoal::PassThrough},
        {"a destination inside the obstacle where the mover stands gives the way up",
         -20.0f,
         {0.0f, 0.0f, -19.0f},
         std::nullopt,
         DestinationGoal::None},
        {"a destination inside the mover is reached", 100.0f, {0.0f, 0.0f, 5.0f}, std::nullopt, DestinationGoal::None},
        {"an obstacle behind", -100.0f, {0.0f, 0.0f, 1000.0f}, std::nullopt, DestinationGoal::Stop},
        {"a destination beside the obstacle", 100.0f, {1000.0f, 0.0f, 0.0f}, std::nullopt, DestinationGoal::Stop},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        TestShip& mover = MakeShip();
        TestShip& obstacle = MakeShip();
        TestNode& destination = MakePlanet();
        obstacle.basis.position.sectorPosition = {0.0f, 0.0f, test.obstacleZ};
        destination.basis.position.sectorPosition = test.destination;
        mover.AddGoToPositionSegment(&destination, Vector3());

        ICollidable::ResolveCollisionBetween(mover, obstacle);
        const IMove::MoveSegment& front = *mover.GetFrontSegment();
        EXPECT_EQ(front.avoidCollision, test.swerve.has_value());
        if (test.swerve)
        {
            EXPECT_THAT(front.offset, IsNearVector(*test.swerve, 1e-3f));
            EXPECT_EQ(front.target, &GetWell());
            EXPECT_EQ(front.collisionTarget, &obstacle);
        }
        EXPECT_EQ(mover.GetDestination().goal, test.goal);
    }
}

} // namespace
} // namespace Velk
