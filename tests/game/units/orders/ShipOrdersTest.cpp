/*
 * Checks orders on the game's own ships where ownership or a fleet matters: which place a ship
 * remembers after its orders are cleared, and which moves the tutorial is told about. Each test
 * creates its ships for given players and acts through IOrder.
 */
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

/// The orders of the game's own ships, owned by players.
class ShipOrdersTest : public ShipsTest
{
protected:
    // The tests give ships to players 2 and 3, so the players have to exist first.
    ShipOrdersTest() { AddPlayers(); }
};

TEST_F(ShipOrdersTest, AFleetMemberThatAnotherLeadsKeepsItsPlaceToReturnToWhenItsOrdersAreCleared)
{
    EntityList ships;
    ships.PushBack(&CreateShip(capitalShipName, 2, {}));
    ships.PushBack(&CreateShip(frigateName, 2, {500.0f, 0.0f, 0.0f}));
    Entity& capital = *ships.Front();
    Entity& frigate = *ships.Back();
    Entity* fleet = CreateFleet(ships);
    // The expectations rest on the capital ship leading, so the test stops here if the fleet chose
    // otherwise.
    ASSERT_TRUE(fleet && fleet->GetIFleet()->GetLeader() == &capital);

    // Outside any gravity well a remembered place is anchored to nothing, so a cleared anchor shows a remembered one.
    const GalaxyPositionOffset offset(CoordinateSpace::Galaxy, Vector3(1.0f, 2.0f, 3.0f));
    // Both ships get the same anchor, order and clear, so that leading the fleet is what sets
    // their results apart.
    for (Entity* ship : {&capital, &frigate})
    {
        IOrder& orders = *ship->GetIOrder();
        orders.SetPreAutoAction(&capital, offset);
        orders.PushExploreOrder();
        orders.ClearOrders(true);
    }
    EXPECT_EQ(frigate.GetIOrder()->GetPreAutoActionTarget(), &capital);
    EXPECT_EQ(frigate.GetIOrder()->GetPreAutoActionOffset(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(capital.GetIOrder()->GetPreAutoActionTarget(), nullptr) << "the leader remembers where it was";
}

// The two kinds of move name different ships: a move to a target notes the target's definition, a
// move to a position the mover's, even though both cases pass the same entity. The player noted is
// 2, the owner of the moving frigate, not 3, the owner of the target.
TEST_F(ShipOrdersTest, MovesAreNotedForTheTutorialWithTheOwnersPlayer)
{
    Entity& frigate = CreateShip(frigateName, 2, {});
    Entity& capital = CreateShip(capitalShipName, 3, {500.0f, 0.0f, 0.0f});
    IOrder& orders = *frigate.GetIOrder();
    // Held by reference, so it shows what later pushes record.
    const GalaxyTutorialEventRecord& events = GetGalaxy().GetTutorial().GetEvents();

    struct Case
    {
        const char* name;
        bool toTarget;
        Entity* target;
        GalaxyTutorialEventKind kind;
        const char16_t* noted;
    };
    const Case cases[] = {
        {"a move to a target names the target", true, &capital, GalaxyTutorialEventKind::MoveToTargetOrdered,
         u"CapitalShipTechBattleship"},
        {"a move to a position names the mover", false, &capital, GalaxyTutorialEventKind::MoveToPositionOrdered,
         u"FrigateTechLight"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Clears the flags of the case before, which would otherwise still be set.
        GetGalaxy().GetTutorial().ClearEvents();
        if (test.toTarget)
            orders.PushMoveToleranceOrder(test.target, 50.0f, IOrder::replace);
        else
            orders.PushMoveArbitraryOrder(test.target, Vector3(), IOrder::replace);
        EXPECT_TRUE(events.eventFlags[test.kind]);
        EXPECT_EQ(events.eventParameter, 2);
        EXPECT_EQ(events.eventEntityDefName, EntityDefName(test.noted));
    }

    // Automatic moves are the unit's own, not the player's; a move to no target is none to wait for.
    GetGalaxy().GetTutorial().ClearEvents();
    // Both pushes are made before the flags are read, as neither may set one.
    orders.PushAutoMoveArbitraryOrder(&capital, Vector3(), IOrder::replace);
    orders.PushMoveToleranceOrder(nullptr, 50.0f, IOrder::replace);
    EXPECT_FALSE(events.eventFlags[GalaxyTutorialEventKind::MoveToPositionOrdered]);
    EXPECT_FALSE(events.eventFlags[GalaxyTutorialEventKind::MoveToTargetOrdered]);
}

} // namespace
} // namespace Velk
