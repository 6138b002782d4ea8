/*
 * Exercises the queue of move segments a ship works through: how legs are put in, replaced, split
 * up across gravity wells, finished, summed and saved. Ships, planets and the home well come from
 * the fixture, and further wells become reachable once a lane joins them. Legs are mostly put
 * straight onto the ship and read back front first. The path and save tests go through orders as
 * well, since an order already held can change the answer. A leg added with its default options
 * clears the queue and starts at once, so tests that build a longer queue by hand switch both off.
 */
#include "game/entitytypes/bodies/PlanetConnection.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/rules/GameClock.h"
#include "game/units/movement/IMove.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

class MoveTest : public ShipTest
{
protected:
    /// An orbit body of its own gravity well, `x` units along the galaxy's x axis from the ships' one.
    TestNode& MakeWell(float x)
    {
        TestNode& body = CreateTestNode(GetGalaxy(), {EntityInterface::IOrbitBody});
        body.basis.position.sectorPosition = Vector3(x, 0.0f, 0.0f);
        return body;
    }

    // One lane entity serves both directions: it is set up with the two ends and then listed with
    // each of them. Wells that are not joined, directly or through others, have no path between
    // them.
    void Join(TestNode& a, TestNode& b)
    {
        Entity& lane = Create("PlanetConnection");
        lane.GetIPlanetConnection()->Setup(a, b, 1.0f, PlanetConnectionType::PhaseLane);
        a.AddConnection(lane);
        b.AddConnection(lane);
    }

    // Front first, so the expected lists below read in the order in which the ship will carry out
    // its legs.
    static std::vector<std::string> Methods(const TestShip& ship)
    {
        std::vector<std::string> methods;
        for (const IMove::MoveSegment& segment : ship.GetSegments())
            methods.emplace_back(segment.GetMethodName());
        return methods;
    }

    // Compared by address, front first like the method names, so the two lists can be matched leg
    // by leg.
    static std::vector<Entity*> Targets(const TestShip& ship)
    {
        std::vector<Entity*> targets;
        for (const IMove::MoveSegment& segment : ship.GetSegments())
            targets.push_back(segment.target);
        return targets;
    }
};

TEST_F(MoveTest, LegsRunInTheReverseOrderOfTheirInsertion)
{
    TestShip& ship = MakeShip();
    TestNode& first = MakePlanet();
    TestNode& second = MakePlanet();
    ship.AddGoToTargetSegment(&first, {.tolerance = 10.0f, .clearFirst = false, .startNow = false});
    ship.AddGoToTargetSegment(&second, {.tolerance = 10.0f, .clearFirst = false, .startNow = false});

    // Each new leg goes in at the front: `first` was added, then `second` ahead of it, so `second`
    // runs first and `first` ends the queue.
    EXPECT_THAT(Targets(ship), ElementsAre(&second, &first));
    EXPECT_EQ(ship.GetSecondSegment()->target, &first);
    EXPECT_EQ(ship.GetLastSegmentTarget(), &first);

    ship.AddGoToPositionSegment(&first, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_THAT(Targets(ship), ElementsAre(&first)) << "a plain move clears the queue first";
    EXPECT_EQ(ship.GetDestination().goal, DestinationGoal::Stop) << "and starts at once";

    // The conversion changes the leg already at the front, so the queue still holds one entry.
    ship.ConvertFrontToGoThru();
    EXPECT_THAT(Methods(ship), ElementsAre("m_goThruPosition"));
}

TEST_F(MoveTest, ASwerveTakesThePlaceOfAnotherOnlyWhenItsAimIsNearer)
{
    struct Case
    {
        float aim; ///< Of the new swerve, along z from the obstacle; the first one aims at 100.
        Vector3 kept;
    };
    // 50 is nearer than 100 and replaces it; 150 is farther and is dropped. At 100 both aims
    // coincide, so that case shows that an equal swerve does not queue up as a second leg.
    const Case cases[] = {{50.0f, {0.0f, 0.0f, 50.0f}}, {100.0f, {0.0f, 0.0f, 100.0f}}, {150.0f, {0.0f, 0.0f, 100.0f}}};
    for (const Case& test : cases)
    {
        TestShip& ship = MakeShip();
        TestNode& obstacle = MakePlanet();
        ship.AddAvoidCollisionSegment(Vector3(0.0f, 0.0f, 100.0f), &GetWell(), &obstacle);
        ship.AddAvoidCollisionSegment(Vector3(0.0f, 0.0f, test.aim), &GetWell(), &obstacle);
        ASSERT_EQ(ship.GetSegments().GetCount(), 1) << test.aim;
        EXPECT_EQ(ship.GetFrontSegment()->offset, test.kept) << test.aim;
    }
}

TEST_F(MoveTest, TurningLegsLeadNowhere)
{
    TestShip& ship = MakeShip();
    // Away from the origin, so that a final destination equal to the ship's own place cannot be
    // confused with a zero default.
    ship.basis.position.sectorPosition = Vector3(7.0f, 0.0f, 0.0f);
    ship.AddFaceDirectionSegment(Vector3(0.0f, 0.005f, 0.0f));
    EXPECT_EQ(ship.GetFrontSegment()->direction, Vector3()) << "shorter than 0.01";
    EXPECT_EQ(ship.GetDestination().goal, DestinationGoal::Face);

    // This leg goes in ahead of the face leg without clearing it. Neither leg has a place to go,
    // so the final destination stays where the ship is.
    ship.AddRotateToChargeSegment(nullptr);
    EXPECT_THAT(Methods(ship), ElementsAre("m_rotateToCharge", "m_faceDirection"));
    EXPECT_EQ(ship.GetFinalDestination().sectorPosition, Vector3(7.0f, 0.0f, 0.0f));
}

TEST_F(MoveTest, ALegToATargetEndsWithinItsTolerance)
{
    struct Case
    {
        float distance;
        bool acceptCloser;
        bool done;
    };
    // The comparison is strict: 499.9 is within 500 and ends the leg, exactly 500 does not.
    // Without `acceptCloser`, being nearer than the tolerance is not enough.
    const Case cases[] = {{499.9f, true, true}, {500.0f, true, false}, {499.9f, false, false}};
    for (const Case& test : cases)
    {
        TestShip& ship = MakeShip();
        TestNode& target = MakePlanet();
        target.basis.position.sectorPosition = Vector3(0.0f, 0.0f, test.distance);
        ship.AddGoToTargetSegment(&target, {.acceptCloser = test.acceptCloser, .tolerance = 500.0f});
        // Adding starts the leg at once, so one already in range may be flagged done or gone by
        // now. After the update below it must be gone.
        EXPECT_EQ(ship.GetFrontSegment() == nullptr || ship.GetFrontSegment()->done, test.done) << test.distance;
        ship.IMove::Update();
        EXPECT_EQ(ship.GetFrontSegment() == nullptr, test.done) << test.distance;
    }
}

TEST_F(MoveTest, WhetherAShipMayBeSentThere)
{
    TestShip& ship = MakeShip();
    TestNode& near = MakePlanet();
    // Both wells lie equally far from home, on opposite sides, so the lane is what sets them
    // apart.
    TestNode& joined = MakeWell(40000.0f);
    TestNode& apart = MakeWell(-40000.0f);
    Join(GetWell(), joined);

    EXPECT_EQ(ship.RequestPath(nullptr, false, true), MoveRequestStatus::NoTarget);
    EXPECT_EQ(ship.RequestPath(&near, false, true), MoveRequestStatus::Allowed);
    EXPECT_EQ(ship.RequestPath(&joined, false, true), MoveRequestStatus::Allowed);
    EXPECT_EQ(ship.RequestPath(&apart, false, true), MoveRequestStatus::NoPath) << "no lane leads there";

    // An automatic order keeps to the gravity well it is in.
    ship.PushAutoAttackOrder(&near, IOrder::replace, false);
    EXPECT_EQ(ship.RequestPath(&joined, false, true), MoveRequestStatus::AutoOrderElsewhere);
    EXPECT_EQ(ship.RequestPath(&near, false, true), MoveRequestStatus::Allowed);
}

TEST_F(MoveTest, ALegToTheNextGravityWellLeavesTurnsAndJumpsFirst)
{
    TestShip& ship = MakeShip();
    TestNode& next = MakeWell(40000.0f);
    Join(GetWell(), next);

    // Starting the leg plans the jump: three legs go in ahead of it, and the leg asked for remains
    // last.
    ship.AddGoToTargetSegment(&next, {.tolerance = 100.0f});
    EXPECT_THAT(Methods(ship),
                ElementsAre("m_exitGravityWell", "m_rotateToCharge", "m_hyperspaceToPosition", "m_goToPosition"));
    EXPECT_THAT(Targets(ship), ElementsAre(&GetWell(), &next, &next, &next));
    const IMove::MoveSegment& jump = *ship.GetHyperspaceSegment();
    EXPECT_EQ(jump.hyperspaceSource, &GetWell());
    EXPECT_EQ(jump.hyperspaceTarget, &next);
    // The exit leg's target is the well being left, and it carries the well to jump to separately.
    EXPECT_EQ(ship.GetExitGravityWellSegment()->hyperspaceTarget, &next);
    EXPECT_EQ(ship.GetDestination().goal, DestinationGoal::Stop) << "toward the exit of the gravity well";
}

TEST_F(MoveTest, AFarGravityWellIsReachedHopByHop)
{
    TestShip& ship = MakeShip();
    TestNode& first = MakeWell(40000.0f);
    TestNode& second = MakeWell(80000.0f);
    TestNode& goal = MakeWell(120000.0f);
    Join(GetWell(), first);
    Join(first, second);
    Join(second, goal);

    ship.AddGoToTargetSegment(&goal, {.tolerance = 100.0f});
    // Only neighbours are joined, so the path has to pass `first` and `second` before `goal`.
    EXPECT_THAT(Targets(ship), ElementsAre(&first, &second, &goal));
    EXPECT_THAT(Methods(ship), ElementsAre("m_goToPosition", "m_goToPosition", "m_goToPosition"));
    EXPECT_EQ(ship.GetHyperspaceSegment(), nullptr) << "each hop plans its jump when it comes to the front";
    EXPECT_EQ(ship.GetFrontSegment()->tolerance, -1.0f) << "the move area radius of the hop's empty definition";
}

TEST_F(MoveTest, AStuckExitFromAGravityWellEndsThirtySecondsAfterTheShipCameNear)
{
    TestShip& ship = MakeShip();
    TestNode& next = MakeWell(40000.0f);
    Join(GetWell(), next);
    ship.AddExitGravityWellSegment(&GetWell(), &next);
    ship.StartFrontSegment();
    ASSERT_NE(ship.GetExitGravityWellSegment(), nullptr);

    // The clock is shared, so times are taken relative to its present reading.
    GameClock& clock = GameClock::Get();
    const int startTick = clock.GetTick();
    const double start = clock.GetGameTime();
    clock.Reset(startTick + 3000, start + 30.0);
    ship.IMove::Update();
    EXPECT_NE(ship.GetExitGravityWellSegment(), nullptr) << "at exactly 30 seconds";
    // The limit is strict: 30.0 seconds keeps the leg and 30.01 ends it. The wait therefore counts
    // from the start of the leg, not from the first update.
    clock.Reset(startTick + 3001, start + 30.01);
    ship.IMove::Update();
    EXPECT_EQ(ship.GetExitGravityWellSegment(), nullptr);
}

TEST_F(MoveTest, TheQueueIsSavedFrontFirstAndSummedByEveryField)
{
    TestShip& ship = MakeShip();
    TestNode& a = MakePlanet();
    TestNode& b = MakePlanet();
    ship.AddGoToTargetSegment(&a, {.tolerance = 10.0f, .clearFirst = false, .startNow = false});
    ship.AddGoToTargetSegment(
        &b, {.acceptCloser = false, .tolerance = 20.0f, .follow = true, .clearFirst = false, .startNow = false});
    // Clears both legs before it, so neither enters the count or the sum.
    ship.AddFaceDirectionSegment(Vector3(0.0f, 0.0f, 1.0f));
    ship.AddGoToTargetSegment(&b, {.tolerance = -1.0f, .clearFirst = false, .startNow = false});

    const std::string text = WriteToText([&](Fields& fields) { ship.IMove::DescribeState(fields); });
    EXPECT_NE(text.find("moveSegmentCount 2"), std::string::npos) << "a face leg clears the queue";

    // The front: owner 0 and target 3, goToPosition, acceptCloser and useTolerance, and -1.0f twice. Behind it: owner
    // 0, faceDirection and acceptCloser, and the direction's z of 1.0f three times.
    EXPECT_EQ(ship.IMove::GetCheckSum(), std::uint32_t(3u + 3u + 2u * 0xbf800000u + 2u + 3u * 0x3f800000u));

    // Works on a copy, leaving the queue alone. Going from -1 to 1 takes away 0xbf800000 twice and
    // adds 0x3f800000 once; modulo 2^32 the sum changes by 0xc0800000.
    IMove::MoveSegment front = *ship.GetFrontSegment();
    const std::uint32_t frontSum = CalculateCheckSumOfRecord(front);
    front.tolerance = 1.0f;
    EXPECT_EQ(CalculateCheckSumOfRecord(front), frontSum + 0x3f800000u - 2u * 0xbf800000u) << "a negative one twice";
}

TEST_F(MoveTest, TheSaveRuleHoldsForShipsHalfwayAlongTheirRoutes)
{
    TestOrderPass orders(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, orders);
    TestNode& next = MakeWell(40000.0f);
    TestNode& far = MakeWell(80000.0f);
    Join(GetWell(), next);
    Join(next, far);
    TestNode& planet = MakePlanet();
    planet.basis.position.sectorPosition = Vector3(0.0f, 0.0f, 3000.0f);
    for (int index = 0; index < 3; ++index)
    {
        TestShip& ship = MakeShip();
        ship.basis.position.sectorPosition = Vector3(0.0f, float(100 * index), 0.0f);
        // The first ship needs two jumps and the others one, and each has a second order waiting
        // behind.
        ship.PushMoveArbitraryOrder(index == 0 ? &far : &next, Vector3(), IOrder::replace);
        ship.PushMoveToleranceOrder(&planet, 30.0f, IOrder::keepQueue);
    }
    RunTicks(3);

    ExpectSaveRuleHolds(ArchiveType::Text, 20);
    ExpectSaveRuleHolds(ArchiveType::Binary, 20);
}

} // namespace
} // namespace Velk
