/*
 * Checks which planet a ship with an explore order heads for, and when it changes its mind. The
 * fixture links a home to two unexplored planets, and the tests read a ship's choice from the
 * target of its last movement segment. A ship already under way affects the choice of the next
 * one, so the order in which the ships are created matters.
 */
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

/// Player 0's home with two planets that it knows of by their lanes but has never seen: `nearer` and `farther`.
class ExploreRoutineTest : public ComputerPlayersTest
{
protected:
    ExploreRoutineTest()
    {
        Entity& star = CreateStar({});
        home = &CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
        // Seen from home at x = 100000, this planet is about 141421 away and the other 200000.
        nearer = &CreatePlanet(star, {0.0f, 0.0f, 100000.0f});
        farther = &CreatePlanet(star, {-100000.0f, 0.0f, 0.0f});
        Link(*home, *nearer);
        Link(*home, *farther);
        for (Entity* planet : {nearer, farther})
            GetKnowledge(*planet, 0).isExplored = false;
        // Home is seen, so no explorer heads there.
        GetGalaxy().GetSensorSystem().Update();
    }

    Entity& CreateExplorer()
    {
        Entity& ship = CreateShipAt("FrigateTechScout", *home, 0);
        // The tests read the heading straight after this call, so pushing the order must already
        // pick a destination.
        ship.GetIOrder()->PushExploreOrder();
        return ship;
    }

    static Entity* Heading(Entity& ship) { return ship.GetIMove()->GetLastSegmentTarget(); }

    Entity* home = nullptr;
    Entity* nearer = nullptr;
    Entity* farther = nullptr;
};

TEST_F(ExploreRoutineTest, ExplorersHeadForTheNearestUnseenBodyThatNoOtherShipIsBoundFor)
{
    Entity& first = CreateExplorer();
    EXPECT_EQ(Heading(first), nearer) << "never seen, like farther, and nearer";
    Entity& second = CreateExplorer();
    EXPECT_EQ(Heading(second), farther) << "the first is on its way to nearer";
    Entity& third = CreateExplorer();
    EXPECT_EQ(Heading(third), nearer) << "with every body visited, the visits are ignored";
}

TEST_F(ExploreRoutineTest, AnExplorerTurnsAwayFromABodyThatAnotherShipIsBoundFor)
{
    Entity& explorer = CreateExplorer();
    ASSERT_EQ(Heading(explorer), nearer);
    Entity& other = CreateShipAt(frigateName, *home, 0);
    // A plain move order, so the other ship claims the planet without exploring.
    other.GetIOrder()->PushMoveToleranceOrder(nearer, 1000.0f, IOrder::replaceAndLeaveFormation);
    explorer.GetIOrder()->GetOrderAI().UpdateFast(0.0f);
    EXPECT_EQ(Heading(explorer), farther);
}

} // namespace
} // namespace Velk
