/*
 * Drives a ship's order queue through its push, clear and remove calls and checks what follows in
 * three places: the queued segments, the movement leg at the front and the routines of the order
 * AI. Many tests look straight after a call, because an order that reaches the front starts within
 * the push or the removal itself. Tests about an order ending bind an order pass to the galaxy's
 * AI step and run ticks, since finished orders are dropped there. The last part covers the debug
 * text, the check sum and the saved form of the queue.
 */
#include "engine/foundation/files/File.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/SyncLog.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestNodes.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

// Adds helpers to the ship fixture that reduce a queue or a segment to plain values, so that a
// test can compare a whole queue in one expectation.
class OrderTest : public ShipTest
{
protected:
    // Runs from front to back, so the first element is the order under way. An empty queue gives
    // an empty list.
    static std::vector<OrderType> Orders(const IOrder& order)
    {
        std::vector<OrderType> types;
        for (const IOrder::OrderSegment& segment : order.GetOrderSegments())
            types.push_back(segment.order);
        return types;
    }

    // Matches Orders index by index, as both walk the same segments. An order without a target
    // yields a null entry instead of being skipped.
    static std::vector<Entity*> Targets(const IOrder& order)
    {
        std::vector<Entity*> targets;
        for (const IOrder::OrderSegment& segment : order.GetOrderSegments())
            targets.push_back(segment.target);
        return targets;
    }

    static std::uint32_t Sum(IOrder::OrderSegment& segment)
    {
        // Declared before the fields object that adds into it, so it outlives that object. The
        // total is complete once Describe has visited the fields.
        CheckSumArchive sums;
        Fields fields = Fields::Summing(sums);
        segment.Describe(fields);
        return sums.GetSum();
    }
};

// Keeps two answers apart: -1 for an entity that takes no orders, or for no entity at all, and 0
// for a ship whose queue is empty.
TEST_F(OrderTest, TheCurrentOrderTypeIsNoneForAnEmptyQueueAndMinusOneWithoutOne)
{
    TestShip& ship = MakeShip();
    TestNode& planet = MakePlanet();

    EXPECT_EQ(GetEntityCurrentOrderType(&planet), -1);
    EXPECT_EQ(GetEntityCurrentOrderType(nullptr), -1);
    EXPECT_EQ(GetEntityCurrentOrderType(&ship), 0);
    EXPECT_EQ(ship.GetFrontOrder(), nullptr);
    EXPECT_FALSE(IsEntityExploring(&ship));

    ship.PushExploreOrder();
    EXPECT_EQ(GetEntityCurrentOrderType(&ship), int(OrderType::Explore));
    EXPECT_TRUE(IsEntityExploring(&ship));
    EXPECT_FALSE(ship.IsFrontOrderAutomatic());
}

// The keepQueue mode does not settle the place by itself: the plain move goes to the back, while
// the automatic ability order goes to the front and moves the current order back one place. The
// queue grows from near, to near and far, to ability, near and far.
TEST_F(OrderTest, AnAppendedOrderWaitsItsTurnAndOneInFrontStartsAtOnce)
{
    TestShip& ship = MakeShip();
    TestNode& near = MakePlanet();
    TestNode& far = MakePlanet();

    ship.PushMoveArbitraryOrder(&near, Vector3(1.0f, 2.0f, 3.0f), IOrder::replace);
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    EXPECT_EQ(ship.GetFrontSegment()->target, &near);
    EXPECT_EQ(ship.GetFrontSegment()->offset, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(ship.GetDestination().goal, DestinationGoal::Stop) << "the new order steers the ship at once";

    ship.PushMoveToleranceOrder(&far, 50.0f, IOrder::keepQueue);
    EXPECT_THAT(Orders(ship), ElementsAre(OrderType::MoveArbitrary, OrderType::MoveTolerance));
    EXPECT_EQ(ship.GetFrontSegment()->target, &near) << "the current order goes on";

    ship.PushAutoUseTargetAbilityOrder(EntityDefName(u"AbilityTechCapitalShipColonize"), &far, IOrder::keepQueue);
    EXPECT_THAT(Orders(ship),
                ElementsAre(OrderType::UseTargetAbilityAuto, OrderType::MoveArbitrary, OrderType::MoveTolerance));
    // The interrupted move loses its leg but not its place: the order itself is still second in
    // the queue.
    EXPECT_EQ(ship.GetFrontSegment(), nullptr) << "the ability order stopped the ship";
    EXPECT_FALSE(ship.GetOrderAI().GetRoutineForOrderType(OrderType::UseTargetAbilityAuto)->IsDone());
    EXPECT_EQ(ship.GetFrontOrder()->abilityIndex, -1) << "the ship has no abilities";
    EXPECT_EQ(ship.GetLastOrderTarget(), &far);
    // These two search from opposite ends of the queue. All three orders have a target, so the
    // results are the front and the back one.
    EXPECT_EQ(ship.GetFirstTargetedOrder()->order, OrderType::UseTargetAbilityAuto);
    EXPECT_EQ(ship.GetLastTargetedOrder()->order, OrderType::MoveTolerance);
}

// Both replacing modes drop the two orders queued ahead of the dock order. A mode outside the
// named ones, 7 here, clears nothing and acts as keepQueue does.
TEST_F(OrderTest, TheModeChoosesWhetherTheQueueIsCleared)
{
    struct Case
    {
        int mode;
        std::vector<OrderType> queue;
    };
    const Case cases[] = {
        {IOrder::replaceAndLeaveFormation, {OrderType::Dock}},
        {IOrder::replace, {OrderType::Dock}},
        {IOrder::keepQueue, {OrderType::MoveArbitrary, OrderType::Attack, OrderType::Dock}},
        {7, {OrderType::MoveArbitrary, OrderType::Attack, OrderType::Dock}},
    };
    TestNode& planet = MakePlanet();
    for (const Case& test : cases)
    {
        // A fresh ship for each case, so that no queue carries over from the one before.
        TestShip& ship = MakeShip();
        ship.PushMoveArbitraryOrder(&planet, Vector3(), IOrder::replace);
        ship.PushAttackOrder(&planet, IOrder::keepQueue);
        ship.PushDockOrder(test.mode);
        EXPECT_EQ(Orders(ship), test.queue) << "mode " << test.mode;
    }
}

// The listener hears of a dock or launch order when it starts, not when it is queued. The first
// dock order starts on an empty queue, one call; the launch is appended behind it, no call; the
// automatic dock order goes to the front and starts, the second call.
TEST_F(OrderTest, DockingAndLaunchingOnlyRefreshTheCommandsOffered)
{
    struct Refreshes final : GalaxyListener
    {
        void RefreshCommandSlots(Entity& unit) override { units.push_back(&unit); }
        std::vector<Entity*> units;
    } refreshes;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &refreshes);
    TestShip& ship = MakeShip();

    ship.PushDockOrder(IOrder::replace);
    ship.PushLaunchOrder(IOrder::keepQueue);
    ship.PushAutoDockOrder();
    EXPECT_THAT(refreshes.units, ElementsAre(&ship, &ship)) << "the launch waits behind the dock order";
    EXPECT_EQ(ship.GetFrontSegment(), nullptr);
    EXPECT_TRUE(ship.IsMovementDone());
    // The listener is a local of this test and the galaxy keeps a pointer to it, so the hook is
    // emptied before the listener goes out of scope.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr);
}

// A push is logged whether or not the ship takes it: ATTACK appears in the file although the dead
// ship's queue still holds the explore order alone. The log thus shows attempts, not accepted
// orders.
TEST_F(OrderTest, ADeadShipRefusesOrdersAndTheLogShowsThemAll)
{
    SyncLog& log = SyncLog::Get();
    File file = File::Open(FilePath::Native("sync.txt"), FileMode::Log, FileType::Text);
    log.SetFile(&file);

    TestShip& ship = MakeShip();
    ship.PushExploreOrder();
    ship.Kill();
    ship.PushAttackOrder(&ship, IOrder::keepQueue);
    EXPECT_THAT(Orders(ship), ElementsAre(OrderType::Explore));

    // The log holds a pointer to the local file, so it is detached before the file closes. The
    // push that follows has nowhere to write, which is why two lines are expected and not three.
    log.SetFile(nullptr);
    ship.PushExploreOrder();
    ASSERT_TRUE(file.Close());
    // The text file begins with the UTF-8 byte order mark, ahead of the first entry.
    EXPECT_EQ(ReadWholeFile("sync.txt"), "\xEF\xBB\xBFPushNewOrder on CapitalShipTechBattleship:0: EXPLORE\n"
                                         "PushNewOrder on CapitalShipTechBattleship:0: ATTACK\n");
}

// A clear during a jump keeps one order. The front order stays and is aimed at the star where the
// jump ends, with its offset unchanged, while the attack behind it is dropped.
TEST_F(OrderTest, ClearingAJumpingShipKeepsItsOrderAimedAtTheJumpDestination)
{
    TestShip& ship = MakeShip();
    TestNode& planet = MakePlanet();
    TestNode& star = MakePlanet();
    ship.PushMoveArbitraryOrder(&planet, Vector3(0.0f, 0.0f, 9.0f), IOrder::replace);
    ship.PushAttackOrder(&planet, IOrder::keepQueue);
    // The kept order takes its new target from this queued jump leg; the state alone is not
    // enough, as the last part of the test shows.
    ship.AddHyperspaceSegment(nullptr, &star, false, true);
    ship.SetState(HyperspaceState::Hyperspace);

    ship.ClearOrders(true);
    EXPECT_THAT(Orders(ship), ElementsAre(OrderType::MoveArbitrary));
    EXPECT_THAT(Targets(ship), ElementsAre(&star));
    EXPECT_EQ(ship.GetFrontOrder()->offset, Vector3(0.0f, 0.0f, 9.0f));
    EXPECT_TRUE(ship.GetOrderAI().GetRoutineForOrderType(OrderType::MoveArbitrary)->IsDone()) << "not started";
    EXPECT_NE(ship.GetHyperspaceSegment(), nullptr) << "a jump under way is not stopped";

    // A drive that charges before any jump leg is queued has no destination to keep an order for.
    ship.SetState(HyperspaceState::None);
    // Drops the jump leg left from above, which could otherwise still give the order a
    // destination.
    ship.Stop();
    ship.SetState(HyperspaceState::Charging);
    ship.ClearOrders(true);
    EXPECT_TRUE(Orders(ship).empty());
}

// Orders on the leaving target go wherever they stand in the queue: gone, second, gone, third
// becomes second, third. The front order was among them, so the next one starts within the call,
// and its leg carries its own tolerance of 40.
TEST_F(OrderTest, RemovingATargetDropsItsOrdersAndStartsTheNextOne)
{
    TestShip& ship = MakeShip();
    TestNode& gone = MakePlanet();
    TestNode& second = MakePlanet();
    TestNode& third = MakePlanet();
    second.basis.position.sectorPosition = Vector3(0.0f, 0.0f, 1000.0f);
    ship.PushMoveArbitraryOrder(&gone, Vector3(), IOrder::replace);
    ship.PushMoveToleranceOrder(&second, 40.0f, IOrder::keepQueue);
    ship.PushMoveArbitraryOrder(&gone, Vector3(), IOrder::keepQueue);
    ship.PushMoveArbitraryOrder(&third, Vector3(), IOrder::keepQueue);

    ship.RemoveOrdersTargeting(gone);
    EXPECT_THAT(Targets(ship), ElementsAre(&second, &third));
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    EXPECT_EQ(ship.GetFrontSegment()->target, &second);
    EXPECT_EQ(ship.GetFrontSegment()->tolerance, 40.0f);

    // No queued order targets this entity any more, but the anchor now does. The second removal
    // leaves the queue alone and clears the anchor, so that the ship keeps no pointer to an entity
    // that has left.
    ship.SetPreAutoAction(&gone, GalaxyPositionOffset(CoordinateSpace::Galaxy, Vector3(1.0f, 0.0f, 0.0f)));
    ship.RemoveOrdersTargeting(gone);
    EXPECT_THAT(Targets(ship), ElementsAre(&second, &third));
    EXPECT_EQ(ship.GetPreAutoActionTarget(), nullptr);
}

// In hyperspace the front order on a leaving target is redirected instead of dropped. It takes the
// jump's destination as its target and waits, unstarted, ahead of the rest: gone, later becomes
// star, later.
TEST_F(OrderTest, AShipInHyperspaceKeepsItsCutOrderUnlessItsJumpDestinationLeaves)
{
    TestShip& ship = MakeShip();
    TestNode& gone = MakePlanet();
    TestNode& star = MakePlanet();
    TestNode& later = MakePlanet();
    ship.PushMoveArbitraryOrder(&gone, Vector3(), IOrder::replace);
    ship.PushMoveArbitraryOrder(&later, Vector3(), IOrder::keepQueue);
    ship.AddHyperspaceSegment(nullptr, &star, false, true);
    ship.SetState(HyperspaceState::Hyperspace);

    ship.RemoveOrdersTargeting(gone);
    EXPECT_THAT(Targets(ship), ElementsAre(&star, &later));
    EXPECT_TRUE(ship.GetOrderAI().GetRoutineForOrderType(OrderType::MoveArbitrary)->IsDone()) << "not started";

    // Now the jump's own destination leaves. Nothing remains to redirect the order to, so it is
    // dropped like an order outside hyperspace.
    ship.RemoveOrdersTargeting(star);
    EXPECT_THAT(Targets(ship), ElementsAre(&later));
}

// The list of order holders contains ships and no planets, in the order they were made. A removal
// from the galaxy reaches the queues of the ships that remain, so no order is left aimed at
// something gone.
TEST_F(OrderTest, TheGalaxyHoldsTheLiveOrderTakersAndTellsThemWhoLeaves)
{
    TestShip& ship = MakeShip();
    TestShip& escorted = MakeShip();
    TestNode& planet = MakePlanet();
    auto& dead = static_cast<TestShip&>(*GetGalaxy().CreateEntity(EntityDefName(u"CapitalShipTechBattleship")));
    // Killed between its creation and the flush, so it is already dead when the galaxy takes it in
    // and does not enter the list.
    dead.Kill();
    GetGalaxy().FlushAddedEntities();
    EXPECT_THAT(GetGalaxy().GetOrderHolders(), ElementsAre(&ship, &escorted));

    ship.PushMoveToleranceOrder(&escorted, 10.0f, IOrder::replace);
    ship.PushMoveArbitraryOrder(&planet, Vector3(), IOrder::keepQueue);
    escorted.PushMoveArbitraryOrder(&planet, Vector3(), IOrder::replace);
    // The leaving ship drops out of the list, and the order aimed at it vanishes from the other
    // ship's queue, whose next order, the move to the planet, starts.
    GetGalaxy().RemoveEntity(escorted);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_THAT(GetGalaxy().GetOrderHolders(), ElementsAre(&ship));
    EXPECT_THAT(Targets(ship), ElementsAre(&planet));
    EXPECT_EQ(ship.GetFrontSegment()->target, &planet);

    GetGalaxy().RemoveEntity(planet);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(Orders(ship).empty());
}

// A target that can move becomes the ship's anchor, with an offset as long as the tolerance,
// pointing from the target back to the ship. The leader is at z 512 and the ship at 0, so the
// offset is -50 and the remembered place is 512 - 50 = 462.
TEST_F(OrderTest, FollowingAMovingTargetAnchorsTheShipBesideIt)
{
    TestShip& ship = MakeShip();
    TestShip& leader = MakeShip();
    TestNode& planet = MakePlanet();
    leader.basis.position.sectorPosition = Vector3(0.0f, 0.0f, 512.0f);
    planet.basis.position.sectorPosition = Vector3(0.0f, 0.0f, 1000.0f);

    ship.PushMoveToleranceOrder(&planet, 50.0f, IOrder::replace);
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    EXPECT_FALSE(ship.GetFrontSegment()->follow);
    EXPECT_EQ(ship.GetPreAutoActionTarget(), &GetWell()) << "a planet does not move: the ship keeps its own anchor";

    ship.PushMoveToleranceOrder(&leader, 50.0f, IOrder::replace);
    const IMove::MoveSegment& leg = *ship.GetFrontSegment();
    EXPECT_TRUE(leg.follow);
    EXPECT_TRUE(leg.useTolerance);
    EXPECT_EQ(leg.tolerance, 50.0f);
    EXPECT_EQ(ship.GetPreAutoActionTarget(), &leader);
    EXPECT_EQ(ship.GetPreAutoActionOffset(), Vector3(0.0f, 0.0f, -50.0f));
    EXPECT_EQ(ship.GetPreAutoActionPosition().sectorPosition, Vector3(0.0f, 0.0f, 462.0f));
}

// An order can be queued without a leg to fly. The retreat to the well the ship is already in is
// accepted and replaces the earlier order, yet nothing steers the ship.
TEST_F(OrderTest, MovesThatCannotBeMadeAndRetreatsToWhereTheShipIsDoNothing)
{
    TestShip& ship = MakeShip();
    TestNode& refuge = MakePlanet();
    refuge.basis.position.sectorPosition = Vector3(0.0f, 0.0f, 1000.0f);
    auto& unreachable = static_cast<TestNode&>(Create("CannonShellTech"));
    // Made an orbit body by hand and joined to no lane, so it counts as another gravity well
    // without a route to it.
    unreachable.MakeKind(EntityInterface::IOrbitBody);

    ship.PushMoveArbitraryOrder(&unreachable, Vector3(), IOrder::replace);
    EXPECT_EQ(ship.GetFrontSegment(), nullptr) << "no lane leads to another gravity well";

    ship.PushRetreatOrder(&GetWell());
    EXPECT_THAT(Orders(ship), ElementsAre(OrderType::Retreat));
    EXPECT_EQ(ship.GetFrontSegment(), nullptr);

    ship.PushRetreatOrder(&refuge);
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    const IMove::MoveSegment& leg = *ship.GetFrontSegment();
    EXPECT_EQ(leg.target, &refuge);
    // The ship's radius of 10 and the refuge's 10 make 20.
    EXPECT_EQ(leg.tolerance, 20.0f) << "the arrival radius: both radii";
    EXPECT_TRUE(leg.acceptCloser);
    EXPECT_FALSE(leg.follow);
}

// The jump's two ends are held in the hyperspace fields of the exit leg, not in its plain target.
// Each push is checked through the front order and its legs.
TEST_F(OrderTest, JumpOrdersQueueTheirLegs)
{
    TestShip& ship = MakeShip();
    TestNode& home = GetWell();
    auto& star = static_cast<TestNode&>(Create("CannonShellTech"));
    star.MakeKind(EntityInterface::IOrbitBody);
    star.basis.position.sectorPosition = Vector3(0.0f, 0.0f, 50000.0f);

    ship.PushExitGravityWellOrder(&home, &star);
    EXPECT_EQ(ship.GetFrontOrder()->exitGravityWellTarget, &star);
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    const IMove::MoveSegment& exit = *ship.GetFrontSegment();
    EXPECT_TRUE(exit.exitGravityWell);
    EXPECT_EQ(exit.hyperspaceSource, &home);
    EXPECT_EQ(exit.hyperspaceTarget, &star);

    ship.PushForceHyperspaceOrder(&star);
    EXPECT_EQ(ship.GetFrontOrder()->reachTolerance, -1.0f) << "the move area radius of the star's empty definition";
    ASSERT_NE(ship.GetHyperspaceSegment(), nullptr);
    EXPECT_EQ(ship.GetHyperspaceSegment()->target, &star);

    // Out of the charge that the jump began, the queue no longer keeps the cut order.
    ship.ClearAndLeaveHyperspace();
    // Without a destination the order is still queued, but with a tolerance of 0 and no leg.
    ship.PushForceHyperspaceOrder(nullptr);
    EXPECT_EQ(ship.GetFrontOrder()->reachTolerance, 0.0f);
    EXPECT_EQ(ship.GetFrontSegment(), nullptr);
}

// The leg's target comes from the argument, not from the order: both orders are aimed at the
// planet, yet the leg made with null has no target. The owner, tolerance and offset come from the
// order.
TEST_F(OrderTest, AnOrderLeadsToALegTowardItsTarget)
{
    TestShip& ship = MakeShip();
    TestNode& planet = MakePlanet();
    ship.PushMoveToleranceOrder(&planet, 75.0f, IOrder::replace);
    ship.PushMoveArbitraryOrder(&planet, Vector3(4.0f, 0.0f, 0.0f), IOrder::keepQueue);

    const IMove::MoveSegment approach = ship.GetOrderSegments().Front().MakeMoveSegment(&planet);
    EXPECT_EQ(approach.owner, &ship);
    EXPECT_TRUE(approach.goToPosition);
    EXPECT_EQ(approach.target, &planet);
    EXPECT_TRUE(approach.useTolerance);
    EXPECT_EQ(approach.tolerance, 75.0f);

    const IMove::MoveSegment arbitrary = ship.GetOrderSegments().Back().MakeMoveSegment(nullptr);
    EXPECT_EQ(arbitrary.target, nullptr);
    EXPECT_FALSE(arbitrary.useTolerance) << "an arbitrary move goes to its offset";
    EXPECT_EQ(arbitrary.offset, Vector3(4.0f, 0.0f, 0.0f));
}

// An order lasts as long as its leg. Arrive ends the leg; the order pass then notices this during
// a tick, drops the order and starts the next one. The tests therefore wait up to two ticks
// instead of reading the queue at once.
TEST_F(OrderTest, AnOrderEndsWhenItsMovementIsOverAndTheNextOneStarts)
{
    // The galaxy is bound to this local, so it has to stay alive through the ticks run below.
    TestOrderPass orders(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, orders);
    TestShip& ship = MakeShip();
    TestNode& first = MakePlanet();
    TestNode& second = MakePlanet();
    ship.PushMoveArbitraryOrder(&first, Vector3(), IOrder::replace);
    ship.PushMoveArbitraryOrder(&second, Vector3(), IOrder::keepQueue);

    // Nothing steers the ship here: each leg lasts until it arrives.
    RunTicks(5);
    EXPECT_THAT(Targets(ship), ElementsAre(&first, &second));
    ship.Arrive();
    EXPECT_TRUE(RunUntil([&] { return Targets(ship).size() == 1; }, 2));
    EXPECT_THAT(Targets(ship), ElementsAre(&second));
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    EXPECT_EQ(ship.GetFrontSegment()->target, &second);

    // The arrival at the first target must not count for the second order, which stays through
    // five more ticks until its own leg ends.
    RunTicks(5);
    EXPECT_THAT(Targets(ship), ElementsAre(&second));
    ship.Arrive();
    EXPECT_TRUE(RunUntil([&] { return Orders(ship).empty(); }, 2));
}

// The direction from the first waypoint to the second is compared with the approach along +z. Seen
// from the first, (500, 1700) lies at (500, 700), about 36 degrees off, and the ship flies
// through. (1000, 1000) lies at (1000, 0), a right angle, and the ship stops. Two equal waypoints
// give no direction, and it stops too.
TEST_F(OrderTest, TwoArbitraryMovesInARowChainWhenTheSecondLiesAhead)
{
    struct Case
    {
        Vector3 second;
        const char* method;
    };
    // The first waypoint is 1000 ahead of a ship at rest, which turns in no room and stops at once.
    const Case cases[] = {{{0.0f, 0.0f, 2000.0f}, "m_goThruPosition"},
                          {{500.0f, 0.0f, 1700.0f}, "m_goThruPosition"},
                          {{1000.0f, 0.0f, 1000.0f}, "m_goToPosition"},
                          {{0.0f, 0.0f, 1000.0f}, "m_goToPosition"}};
    TestOrderPass orders(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, orders);
    for (const Case& test : cases)
    {
        TestShip& ship = MakeShip();
        TestNode& first = MakePlanet();
        TestNode& second = MakePlanet();
        first.basis.position.sectorPosition = Vector3(0.0f, 0.0f, 1000.0f);
        second.basis.position.sectorPosition = test.second;
        ship.PushMoveArbitraryOrder(&first, Vector3(), IOrder::replace);
        ship.PushMoveArbitraryOrder(&second, Vector3(), IOrder::keepQueue);
        // The first leg is made by the first push, when no second order exists yet. The tick lets
        // the pass see both orders and settle how the waypoint is flown.
        RunTicks(1);
        ASSERT_NE(ship.GetFrontSegment(), nullptr);
        EXPECT_STREQ(ship.GetFrontSegment()->GetMethodName(), test.method) << test.second.x << " " << test.second.z;
    }
}

TEST_F(OrderTest, TheDebugTextNamesEveryQueuedOrder)
{
    TestShip& ship = MakeShip();
    TestNode& planet = MakePlanet();
    ship.PushRetreatOrder(&planet);
    ship.PushMoveArbitraryOrder(&planet, Vector3(), IOrder::keepQueue);
    DebugTextRender text;
    // Naming IOrder in the call bypasses any override in the ship, so the expected lines are those
    // of the queue alone.
    ship.IOrder::GetDebugText(text);

    std::vector<std::string> lines;
    for (const DebugTextRender::StringInfo& line : text.GetLines())
    {
        lines.push_back(ToUtf8(line.text));
        EXPECT_EQ(line.textColor, Color(1.0f, 1.0f, 1.0f, 1.0f));
        EXPECT_EQ(line.shadowColor, Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    EXPECT_THAT(lines, ElementsAre("Order: Retreat", "Order: MOVEARBITRARY"));
}

// The sum wraps at 32 bits and takes a float as its bit pattern: 2.0f is 0x40000000 and 1.0f is
// 0x3f800000. The floats give 0x40000000 + 3 x 0x3f800000 = 0xfe800000, and the whole numbers 1 +
// 7 + 1 + 4 = 13, or 0xd. A vector's y counts twice, so moving a value from x to y changes the
// sum.
TEST_F(OrderTest, ASegmentSumsEveryFieldByTheRuleOfItsType)
{
    TestShip& owner = MakeShip();
    // Takes identifier 2, so that the two targets below get 3 and 4.
    MakePlanet();
    TestNode& target = MakePlanet();
    TestNode& jumpTarget = MakePlanet();

    IOrder::OrderSegment segment;
    segment.owner = &owner;
    segment.order = OrderType::Attack;
    segment.target = &target;
    segment.exitGravityWellTarget = &jumpTarget;
    segment.reachTolerance = 2.0f;
    segment.abilityIndex = 4;
    segment.offset = Vector3(1.0f, 0.0f, 0.0f);
    segment.formationDirection = Vector3(0.0f, 1.0f, 0.0f);
    // 1 + identifiers 0, 3 and 4 (1 is the ships' orbit body) + 2.0f + true + 4 + 1.0f + 2 x 1.0f.
    EXPECT_EQ(Sum(segment), 0xfe80000du);

    segment.destinationPos.sectorIndexY = 5;
    // The sector index adds its plain value: 13 + 5 = 18, or 0x12.
    EXPECT_EQ(Sum(segment), 0xfe800012u);
    segment.reachTolerance = -2.0f;
    // -2.0f is 0xc0000000, and twice that wraps to 0x80000000. Put in place of the 0x40000000 of
    // 2.0f, it takes 0xfe800012 past 32 bits to 0x3e800012.
    EXPECT_EQ(Sum(segment), 0x3e800012u) << "a negative float counts twice";
}

// Five routines that are done give 5, and the idle -1 brings that to 4. The anchor adds 2 + 1,
// making the low part 7, and its offset adds 3 x 0x3f800000, which wraps to 0xbe800000: a vector's
// z counts three times.
TEST_F(OrderTest, TheQueueSumsItsRoutinesSegmentsAndAnchor)
{
    TestShip& ship = MakeShip();
    TestNode& planet = MakePlanet();
    // Four routines done, and the bombing routine done and idle at -1.
    EXPECT_EQ(ship.IOrder::GetCheckSum(), 4u);

    // The anchor's identifier 2, its space 1 and 3 x 1.0f for the offset.
    ship.SetPreAutoAction(&planet, GalaxyPositionOffset(CoordinateSpace::Galaxy, Vector3(0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(ship.IOrder::GetCheckSum(), 0xbe800007u);

    // A dock order: 11, and the owner's identifier 0; no routine watches it.
    ship.PushDockOrder(IOrder::keepQueue);
    EXPECT_EQ(ship.IOrder::GetCheckSum(), 0xbe800007u + 11u);
}

TEST_F(OrderTest, ASegmentIsSavedUnderItsLabelsInOrder)
{
    IOrder::OrderSegment segment;
    std::istringstream lines(WriteToText(segment));
    std::vector<std::string> labels;
    for (std::string line; std::getline(lines, line);)
    {
        // A label runs from the first character after the tabs to the next space, or to the end of
        // a line that has none.
        const std::size_t start = line.find_first_not_of('\t');
        labels.push_back(line.substr(start, line.find(' ', start) - start));
    }
    std::vector<std::string> own;
    // Leaves out the lines of nested values, which stand between the segment's own labels. The
    // three labels without the m_ prefix are let through by name.
    for (const std::string& label : labels)
        if (label.starts_with("m_") || label == "abilityIndex" || label == "destinationPos" ||
            label == "formationDirection")
            own.push_back(label);
    EXPECT_THAT(own,
                ElementsAre("m_owner", "m_order", "m_target", "m_exitGravityWellTarget", "m_reachTolerance",
                            "m_willAcceptCloser", "m_offset", "abilityIndex", "destinationPos", "formationDirection"));

    // A saved game without the order type: the segment reads as no order at all, with its other fields.
    IOrder::OrderSegment written;
    written.reachTolerance = 3.5f;
    std::string text = WriteToText(written);
    const std::size_t order = text.find("m_order");
    // Cuts from the label through the line break, so that no half line with a value but no label
    // is left for the reader.
    text.erase(order, text.find('\n', order) + 1 - order);
    IOrder::OrderSegment read;
    // Preset to another order, so that Invalid afterwards proves that the reader wrote the field.
    read.order = OrderType::Attack;
    ReadFromText(text, read);
    // The missing label is reported as an error, yet reading goes on and the tolerance still
    // arrives.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("m_order")));
    EXPECT_EQ(read.order, OrderType::Invalid);
    EXPECT_EQ(read.reachTolerance, 3.5f);
}

// Takes the archive encoding as its parameter, so the same save test runs for both.
class OrderSaveTest : public OrderTest, public testing::WithParamInterface<ArchiveType>
{
};

// Queues orders that point at planets, jump targets and other ships, lets them run for a few ticks
// and then saves, so that references and half-finished work both have to survive a load.
TEST_P(OrderSaveTest, TwoLoadsOfShipsWithQueuedOrdersAgreeWithTheSavedGame)
{
    TestOrderPass orders(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, orders);
    std::vector<TestNode*> planets;
    for (int planet = 0; planet < 3; ++planet)
        planets.push_back(&MakePlanet());
    std::vector<TestShip*> ships;
    for (int ship = 0; ship < 4; ++ship)
        ships.push_back(&MakeShip());
    for (int index = 0; index < 4; ++index)
    {
        TestShip& ship = *ships[index];
        ship.basis.position.sectorPosition = Vector3(float(100 * index), 0.0f, 0.0f);
        // Ships 0 and 2 begin with an exit order. Its ends differ, as (index + 2) % 3 never equals
        // index % 3: ship 2 goes from planet 2 to planet 1.
        if (index % 2 == 0)
            ship.PushExitGravityWellOrder(planets[index % 3], planets[(index + 2) % 3]);
        ship.PushMoveArbitraryOrder(planets[(index + 1) % 3], Vector3(0.0f, 5.0f, 0.0f), IOrder::keepQueue);
        // The ships target each other in a ring, 0 to 1, 1 to 2, 2 to 3 and 3 to 0. In whatever
        // sequence they are loaded, some order refers to a ship that has not been read yet.
        ship.PushMoveToleranceOrder(ships[(index + 1) % 4], 30.0f, IOrder::keepQueue);
        ship.PushAttackOrder(planets[(index + 2) % 3], IOrder::keepQueue);
    }
    // Puts one ship into the save with its drive charging and a jump leg queued.
    ships[3]->AddHyperspaceSegment(nullptr, planets[1], false, true);
    ships[3]->SetState(HyperspaceState::Charging);
    RunTicks(4);

    ExpectSaveRuleHolds(GetParam(), 40);
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, OrderSaveTest, testing::ValuesIn(bothArchiveTypes));

} // namespace
} // namespace Velk
