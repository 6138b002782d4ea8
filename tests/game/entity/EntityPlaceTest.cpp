/*
 * Checks which star and which orbit body a ship or squad gives while it flies, jumps or charges a
 * jump. The fixture builds two small trees, a star with a planet and a moon and a star with one
 * planet, and its helpers set a ship's single leg while keeping its hyperspace state. The tests
 * combine that leg with a parent, an order, a state or a squad owner, and so pin which of these
 * wins when they disagree. New ships have no parent, so an answer can come from the leg alone.
 */
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestNodes.h"
#include "tests/support/TestShips.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

/// Where ships in flight are: two stars with a planet each, and ships that take orders and move.
class EntityPlaceTest : public GalaxyTest
{
protected:
    // The test classes are handed to the base because the node members below call Create before
    // this body runs.
    EntityPlaceTest()
        : GalaxyTest([] {
              AddTestNodeClasses();
              AddTestShipClasses();
          })
    {
        starA.AddChild(planetA);
        starA.AddChild(moonA);
        starB.AddChild(planetB);
    }

    TestNode& Make(std::initializer_list<EntityInterface> kinds)
    {
        auto& node = static_cast<TestNode&>(Create("CannonShellTech"));
        for (EntityInterface kind : kinds)
            node.MakeKind(kind);
        return node;
    }

    TestShip& MakeShip() { return static_cast<TestShip&>(Create(TestShip::definitionName)); }

    /// The ship's one leg, whatever its jump.
    static void Head(TestShip& ship, Entity* target, Entity* source)
    {
        // The leg is added with no jump state and the old state is put back, so a caller can set
        // the state before or after this call.
        const HyperspaceState state = ship.GetState();
        ship.SetState(HyperspaceState::None);
        IMove::MoveSegment leg;
        leg.owner = &ship;
        leg.target = target;
        leg.hyperspaceSource = source;
        // With a source the leg is a jump that ends at the target; without one it is a plain
        // flight.
        leg.hyperspaceTarget = source ? target : nullptr;
        leg.hyperspaceToPosition = source != nullptr;
        leg.goToPosition = source == nullptr;
        ship.AddSegment(leg, true, false);
        ship.SetState(state);
    }

    /// No legs, whatever the jump.
    static void ClearLegs(TestShip& ship)
    {
        const HyperspaceState state = ship.GetState();
        ship.SetState(HyperspaceState::None);
        ship.Stop();
        ship.SetState(state);
    }

    TestNode& starA = Make({EntityInterface::IStar, EntityInterface::IOrbitBody});
    TestNode& starB = Make({EntityInterface::IStar, EntityInterface::IOrbitBody});
    TestNode& planetA = Make({EntityInterface::IPlanet, EntityInterface::IOrbitBody});
    TestNode& moonA = Make({EntityInterface::IPlanet, EntityInterface::IOrbitBody});
    TestNode& planetB = Make({EntityInterface::IPlanet, EntityInterface::IOrbitBody});
};

TEST_F(EntityPlaceTest, AShipInFlightIsAtTheStarAtBothEndsOfItsMove)
{
    TestShip& ship = MakeShip();
    struct Case
    {
        Entity* target;
        Entity* source;
        Entity* star;
    };
    // With two ends the star must be the same for both: planetA and moonA share starA, planetA and
    // planetB give null. A source without a target gives null too.
    const Case cases[] = {
        {&planetA, &planetB, nullptr}, // A jump between two stars.
        {&planetA, &moonA, &starA},
        {&planetB, nullptr, &starB},
        {nullptr, &planetA, nullptr},
    };
    for (const Case& test : cases)
    {
        Head(ship, test.target, test.source);
        EXPECT_EQ(ship.GetStar(), test.star);
    }

    ClearLegs(ship);
    EXPECT_EQ(ship.GetStar(), nullptr);
    planetA.AddChild(ship);
    Head(ship, &planetB, nullptr);
    EXPECT_EQ(ship.GetStar(), &starA) << "the tree comes first";
}

TEST_F(EntityPlaceTest, ShipsThatFollowEachOtherInFlightHaveNoStar)
{
    TestShip& first = MakeShip();
    TestShip& second = MakeShip();
    // The two targets form a ring, so a lookup that went from target to target without end would
    // never return.
    Head(first, &second, nullptr);
    Head(second, &first, nullptr);
    EXPECT_EQ(first.GetStar(), nullptr);

    Head(second, &moonA, nullptr);
    EXPECT_EQ(first.GetStar(), &starA) << "the star of the ship it follows";
}

TEST_F(EntityPlaceTest, AShipBelongsWhereItsJumpEndsOrIsOrderedToJump)
{
    TestShip& ship = MakeShip();
    planetA.AddChild(ship);
    EXPECT_EQ(ship.GetEffectiveOrbitBody(), &planetA);

    IOrder::OrderSegment forced;
    forced.order = OrderType::ForceHyperspace;
    forced.target = &planetB;
    ship.PushNewOrder(forced, true, 0);
    ASSERT_NE(ship.GetFrontOrder(), nullptr);
    ship.SetState(HyperspaceState::Charging);
    EXPECT_EQ(ship.GetEffectiveOrbitBody(), &planetB) << "before the jump starts";

    // With the order gone, moonA can come from the leg alone.
    ship.ClearOrders(false);
    ship.SetState(HyperspaceState::Hyperspace);
    Head(ship, &moonA, &planetA);
    EXPECT_EQ(ship.GetEffectiveOrbitBody(), &moonA) << "in the jump";

    // The state is still Hyperspace here, but with no leg the parent answers.
    ClearLegs(ship);
    EXPECT_EQ(ship.GetEffectiveOrbitBody(), &planetA) << "no jump to end";
}

TEST_F(EntityPlaceTest, ASquadOutOfItsCarrierBelongsWhereTheCarriersJumpEnds)
{
    TestShip& carrier = MakeShip();
    planetA.AddChild(carrier);
    carrier.SetState(HyperspaceState::Hyperspace);
    Head(carrier, &planetB, &planetA);
    Entity& squad = Create("SquadTechCombat");
    ASSERT_NE(squad.GetISquad(), nullptr);
    EXPECT_EQ(squad.GetIChild()->GetEffectiveOrbitBody(), nullptr) << "no carrier";

    // The carrier's parent is planetA, so planetB shows that its jump counts before its place.
    squad.GetISquad()->SetSquadOwner(&carrier);
    EXPECT_EQ(squad.GetIChild()->GetEffectiveOrbitBody(), &planetB);

    moonA.AddChild(squad);
    EXPECT_EQ(squad.GetIChild()->GetEffectiveOrbitBody(), &moonA) << "a squad with a parent of its own";
    squad.GetISquad()->SetSquadOwner(nullptr); // the test ship is no carrier that lets its squads go
}

} // namespace
} // namespace Velk
