/*
 * Drives the galaxy's orbit system through jumps, arrivals, removals, saving and planet spin,
 * checking the lists it keeps against those of the bodies. A jump unparents a ship and puts it
 * both in the system's list and in the destination's incoming list; an arrival undoes both and
 * makes it a child of the destination. The fixture builds bodies, ships and planets in creation
 * order, and some expectations rest on the IDs that this order gives. Removals and spin show only
 * after ticks are run.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/rules/GameClock.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlanetTestEntities.h"
#include "tests/support/TestNodes.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using ::testing::ElementsAre;

/// Ships that jump between two bodies of the tree, and planets that spin.
class OrbitSystemTest : public GalaxyTest
{
protected:
    OrbitSystemTest()
        : GalaxyTest([] {
              AddTestNodeClasses();
              AddTestShipClasses();
              AddPlanetTestEntityClasses();
          })
    {}

    OrbitSystem& Orbits() { return GetGalaxy().GetOrbitSystem(); }

    /// An orbit body that holds ships. It becomes one after it joined, so it joins the orbit bodies here.
    TestNode& MakeBody()
    {
        // The cast is unchecked, so the definition name has to be one whose entity really is a
        // TestNode.
        auto& body = static_cast<TestNode&>(Create("CannonShellTech"));
        body.MakeKind(EntityInterface::IOrbitBody);
        Orbits().AddEntity(body);
        return body;
    }

    TestShip& MakeShipAt(TestNode& body)
    {
        auto& ship = static_cast<TestShip&>(Create(TestShip::definitionName));
        body.AddChild(ship);
        return ship;
    }

    TestPlanet& MakePlanet() { return static_cast<TestPlanet&>(Create("PlanetTerran")); }
};

TEST_F(OrbitSystemTest, AJumpTakesTheShipFromItsBodyIntoTheIncomingListOfItsDestination)
{
    TestNode& from = MakeBody();
    TestNode& to = MakeBody();
    TestShip& first = MakeShipAt(from);
    TestShip& second = MakeShipAt(from);
    EXPECT_THAT(Orbits().GetOrbitBodies(), ElementsAre(&from, &to));

    // The second ship jumps first, so the lists checked below can match only if they follow jump
    // order and not creation order.
    Orbits().EnterHyperspace(second, to);
    Orbits().EnterHyperspace(first, to);
    EXPECT_THAT(Orbits().GetShipsInHyperspace(), ElementsAre(&second, &first));
    EXPECT_TRUE(from.GetChildren().IsEmpty());
    EXPECT_EQ(first.GetParent(), nullptr);
    EXPECT_THAT(to.GetIncomingHyperspacers(), ElementsAre(&second, &first));
    // A sum of IDs does not depend on the order of the ships.
    EXPECT_EQ(Orbits().GetCheckSum(), std::uint32_t(first.GetID() + second.GetID()));

    Orbits().ExitHyperspace(second, to);
    EXPECT_THAT(Orbits().GetShipsInHyperspace(), ElementsAre(&first));
    EXPECT_THAT(to.GetIncomingHyperspacers(), ElementsAre(&first));
    EXPECT_EQ(second.GetParent(), &to);
    EXPECT_THAT(to.GetChildren(), ElementsAre(&second));
}

TEST_F(OrbitSystemTest, AShipArrivingAtItsOwnParentStaysWhereItIsAmongTheChildren)
{
    TestNode& body = MakeBody();
    TestShip& arriving = MakeShipAt(body);
    TestShip& other = MakeShipAt(body);

    // The ship never entered hyperspace and is already a child here. Removing and adding it again
    // would put it behind the other ship.
    Orbits().ExitHyperspace(arriving, body);
    EXPECT_THAT(body.GetChildren(), ElementsAre(&arriving, &other));
    EXPECT_EQ(arriving.GetParent(), &body);
}

TEST_F(OrbitSystemTest, AShipDestroyedInFlightLeavesTheListAndEveryIncomingList)
{
    TestNode& from = MakeBody();
    TestNode& to = MakeBody();
    TestShip& lost = MakeShipAt(from);
    TestShip& kept = MakeShipAt(from);
    Orbits().EnterHyperspace(lost, to);
    Orbits().EnterHyperspace(kept, to);
    // A second, stale entry elsewhere is also dropped.
    from.AddIncomingHyperspacer(lost);

    GetGalaxy().RemoveEntity(lost);
    // The lists are looked at only after a tick has followed the removal.
    RunTicks(1);
    EXPECT_THAT(Orbits().GetShipsInHyperspace(), ElementsAre(&kept));
    EXPECT_THAT(to.GetIncomingHyperspacers(), ElementsAre(&kept));
    EXPECT_TRUE(from.GetIncomingHyperspacers().IsEmpty());

    GetGalaxy().RemoveEntity(to);
    RunTicks(1);
    EXPECT_THAT(Orbits().GetOrbitBodies(), ElementsAre(&from));
}

TEST_F(OrbitSystemTest, TheShipsInHyperspaceAreSavedInJumpOrderAndSummedByTheGalaxy)
{
    TestNode& from = MakeBody();
    TestNode& to = MakeBody();
    TestShip& first = MakeShipAt(from);
    TestShip& second = MakeShipAt(from);
    const std::uint32_t before = GetGalaxy().GetCheckSum(true);
    Orbits().EnterHyperspace(second, to);
    Orbits().EnterHyperspace(first, to);
    // The jump also moved the ships between the bodies' lists, which the entities sum; take that back out.
    from.AddChild(first);
    // Adding the first ship before the second restores the order of children that the earlier
    // checksum was taken with.
    from.AddChild(second);
    to.RemoveIncomingHyperspacer(first);
    to.RemoveIncomingHyperspacer(second);

    // The IDs follow creation: the ships come after the two bodies, so an entity created earlier
    // in this test would change this text and the sum of 3 + 2 below.
    EXPECT_EQ(WriteToText(Orbits()), "numShipsInHyperspace 2\nid 3\nid 2\n");
    EXPECT_EQ(GetGalaxy().GetCheckSum(true) - before, 5u);
}

TEST_F(OrbitSystemTest, EveryFiftiethTickEachPlanetTurnsHalfADegreeAboutItsOwnUpAxis)
{
    TestPlanet& level = MakePlanet();
    TestPlanet& tilted = MakePlanet();
    tilted.basis.SetRotation(Matrix33::FromAxisAngle(Vector3::UnitX(), 0.5f));
    const Matrix33 tiltedBefore = tilted.basis.rotation;
    TestNode& body = MakeBody();
    body.basis.SetRotation(Matrix33::FromAxisAngle(Vector3::UnitX(), 0.5f));
    const Matrix33 bodyBefore = body.basis.rotation;

    const int tick = GameClock::Get().GetTick();
    // Counts the ticks up to and including the one that starts at a multiple of 50. From tick 7 it
    // is 43 + 1 = 44: 43 ticks reach 50 with no turn yet, and the 44th makes it. From tick 50 it
    // is 1.
    const int ticksToPass = (50 - tick % 50) % 50 + 1;
    RunTicks(ticksToPass - 1);
    EXPECT_EQ(level.basis.rotation, Matrix33());
    RunTicks(1);

    // cos and sin of 0.5 degrees.
    EXPECT_NEAR(level.basis.rotation.right.x, 0.99996192f, 1e-7f);
    EXPECT_NEAR(level.basis.rotation.right.z, -0.00872654f, 1e-7f);
    // The opposite signs of right.z and forward.x pin down the direction of the turn, which the
    // cosine alone would not.
    EXPECT_NEAR(level.basis.rotation.forward.x, 0.00872654f, 1e-7f);
    EXPECT_EQ(level.basis.rotation.up, Vector3::UnitY());

    // Another 49 ticks must leave the angle alone; the 50th adds the second half degree.
    RunTicks(49);
    EXPECT_NEAR(level.basis.rotation.right.z, -0.00872654f, 1e-7f);
    RunTicks(1);
    // cos and sin of 1 degree.
    EXPECT_NEAR(level.basis.rotation.right.x, 0.99984770f, 1e-6f);
    EXPECT_NEAR(level.basis.rotation.right.z, -0.01745241f, 1e-6f);

    // The planet's up still matches its old up, row 1, and has no part along the other two old
    // axes. A turn about the world's up axis would have swung it away.
    for (int row = 0; row < 3; ++row)
        EXPECT_NEAR(Vector3::DotProduct(tilted.basis.rotation.up, tiltedBefore[row]), row == 1 ? 1.0f : 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::DotProduct(tilted.basis.rotation.right, tiltedBefore.right), 0.99984770f, 1e-6f);
    // The body was tilted like the planet but is none, so it must not turn.
    EXPECT_EQ(body.basis.rotation, bodyBefore);
}

TEST_F(OrbitSystemTest, AGalaxyWithShipsInFlightAndSpinningPlanetsKeepsTheSaveRule)
{
    TestNode& from = MakeBody();
    TestPlanet& to = MakePlanet();
    MakePlanet().basis.SetRotation(Matrix33::FromAxisAngle(Vector3(1.0f, 0.0f, 1.0f), 0.3f));
    TestShip& first = MakeShipAt(from);
    TestShip& second = MakeShipAt(from);
    Orbits().EnterHyperspace(first, to);
    Orbits().EnterHyperspace(second, to);
    const int firstID = first.GetID();
    // Any 60 ticks in a row include a multiple of 50, so the planets have turned before the first
    // save.
    RunTicks(60);

    for (ArchiveType type : bothArchiveTypes)
    {
        ExpectSaveRuleHolds(type, 120);
        // Stops the test here on a wrong count, so that Front is not called on an empty list.
        ASSERT_EQ(Orbits().GetShipsInHyperspace().GetCount(), 2);
        EXPECT_EQ(Orbits().GetShipsInHyperspace().Front()->GetID(), firstID);
    }
}

} // namespace
} // namespace Velk
