/*
 * Checks that a ship's route loses the legs that involve a body which leaves the galaxy or a ship
 * which goes out of phase, while its other legs stay. Both tests queue legs toward a jumping ship
 * and a planet, take one of them away and look at what remains. The difference is that a removed
 * ship also leaves the movers, whereas a phased one stays listed.
 */
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/Movers.h"
#include "game/units/movement/IHyperspace.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using MoversTest = ShipTest;

TEST_F(MoversTest, AMoverThatLeavesEndsItsJumpAndTheOthersDropTheirLegsThatInvolveIt)
{
    TestShip& ship = MakeShip();
    TestShip& jumper = MakeShip();
    TestNode& planet = MakePlanet();
    auto& dead = static_cast<TestShip&>(*GetGalaxy().CreateEntity(EntityDefName(u"CapitalShipTechBattleship")));
    // Killed before the flush that adds it, so it does not become a mover.
    dead.Kill();
    GetGalaxy().FlushAddedEntities();
    EXPECT_THAT(GetGalaxy().GetMovers(), ElementsAre(&ship, &jumper));

    ship.AddGoToTargetSegment(&jumper, {.tolerance = 10.0f, .follow = true});
    // This leg goes to the planet but names the jumper as well, which is enough for it to be
    // dropped. Of the three legs only the last, which is about the planet alone, survives.
    ship.AddHyperspaceSegment(&planet, &jumper, false, false);
    ship.AddGoToTargetSegment(&planet, {.tolerance = 10.0f, .clearFirst = false, .startNow = false});
    jumper.AddHyperspaceSegment(&planet, &planet, false, true);
    jumper.SetState(HyperspaceState::Hyperspace);

    GetGalaxy().RemoveEntity(jumper);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_THAT(GetGalaxy().GetMovers(), ElementsAre(&ship));
    ASSERT_EQ(ship.GetSegments().GetCount(), 1);
    EXPECT_EQ(ship.GetFrontSegment()->target, &planet);

    // The leg to a body that leaves goes too, and the ship stops.
    GetGalaxy().RemoveEntity(planet);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(ship.GetFrontSegment(), nullptr);
}

TEST_F(MoversTest, AShipThatGoesOutOfPhaseLeavesItsJumpAndNoOneMovesTowardIt)
{
    TestShip& follower = MakeShip();
    TestShip& jumper = MakeShip();
    TestNode& planet = MakePlanet();
    follower.AddGoToTargetSegment(&jumper, {.tolerance = 10.0f, .follow = true});
    // Without clearFirst the leg is queued behind the one that follows the jumper, and so becomes
    // the front leg once that is dropped.
    follower.AddGoToTargetSegment(&planet, {.tolerance = 10.0f, .clearFirst = false, .startNow = false});
    jumper.AddHyperspaceSegment(&planet, &planet, false, true);
    jumper.SetState(HyperspaceState::Hyperspace);

    PhaseOutMover(GetGalaxy().GetMovers(), jumper);
    EXPECT_THAT(GetGalaxy().GetMovers(), ElementsAre(&follower, &jumper)) << "it stays a mover";
    EXPECT_EQ(jumper.GetSegments().GetCount(), 0);
    EXPECT_EQ(jumper.GetState(), HyperspaceState::None);
    ASSERT_EQ(follower.GetSegments().GetCount(), 1);
    EXPECT_EQ(follower.GetFrontSegment()->target, &planet);
}

} // namespace
} // namespace Velk
