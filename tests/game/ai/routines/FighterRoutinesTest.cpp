/*
 * Puts a carrier and its launched fighters at exact places and speeds, runs a docking, form-up or
 * move routine by hand, and checks the plan that it leaves behind. A routine takes its fighter in
 * the constructor and plans in Begin; the plan is then read from the front segment of the
 * fighter's move, and IsDone tells whether the routine has ended. Positions, velocities and moves
 * live in the entities and outlast a routine, so a fighter that is used for several cases has its
 * move stopped before the next routine begins. Place and SetVelocity must come before Begin, which
 * plans from what it finds.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Fields.h"
#include "game/ai/routines/FighterDockRoutine.h"
#include "game/ai/routines/FighterFormUpRoutine.h"
#include "game/ai/routines/FighterMoveRoutine.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/SquadsTest.h"

#include <gtest/gtest.h>

#include <string>

// The fighters' routines around their carrier, one step at a time and without the game's AI schedule.

namespace Velk
{
namespace
{

class FighterRoutinesTest : public SquadsTest
{
protected:
    /// The carrier's squad of `count` fighters, all out of the hangar.
    Entity& LaunchedSquad(Entity& carrier, int count)
    {
        Entity& squad = AddSquad(carrier, combatType, count);
        for (Entity* fighter : squad.GetISquad()->GetFighters())
            fighter->GetIFighter()->SetDocked(false);
        // Comes after the loop, so that the squad is looked at with every fighter already out and
        // not half docked.
        squad.GetISquad()->UpdateParent();
        return squad;
    }

    static void SetVelocity(Entity& entity, const Vector3& velocity)
    {
        entity.GetIRigidBody()->SetLinearVelocity(velocity);
        // A step of zero seconds covers no distance, so the entity takes up its velocity and still
        // stands exactly where the test put it.
        entity.GetIRigidBody()->Integrate(0.0f);
    }

    static void Place(Entity& entity, const GalaxyPosition& position)
    {
        // The rotation is left as it was, which the checks of a heading further down rely on.
        entity.GetISpatialModification()->GetModifiableBasis().position = position;
    }

    static const GalaxyPosition& PositionOf(Entity& entity) { return entity.GetISpatial()->GetBasis().position; }

    /// What the fighter has been told to do: its moves and its steering.
    static std::string PlanOf(Entity& fighter)
    {
        // Comparing the whole described state as text also catches a change in a field that no
        // test names.
        return WriteToText([&](Fields& fields) {
            fighter.GetIMove()->DescribeState(fields);
            fighter.GetIShipPhysics()->DescribeState(fields);
        });
    }

    // The tolerance holds for each axis by itself, so the two points may lie up to about 0.017
    // apart. It leaves room for the rounding of vectors taken between galaxy positions.
    static void ExpectNear(const Vector3& actual, const Vector3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.z, expected.z, 0.01f);
    }
};

TEST_F(FighterRoutinesTest, ACarrierFasterThan250SendsItsDockingFightersStraightToTheHangarPoint)
{
    // The limit itself still counts as slow: at 250 the fighter goes by the hangar's entry, at 251
    // it flies straight to the hangar point.
    for (const float speed : {250.0f, 251.0f})
    {
        Entity& carrier = CreateCarrier(0);
        SetVelocity(carrier, {0.0f, 0.0f, speed});
        Entity& fighter = *LaunchedSquad(carrier, 1).GetISquad()->GetFirstFighter();
        Place(fighter, PositionOf(carrier).Add({0.0f, 0.0f, -20000.0f}));
        GalaxyBasis hangar;
        // The basis is filled through the argument, so a failure has to end the test before the
        // basis is used below.
        ASSERT_TRUE(fighter.GetIFighter()->GetHangarBasis(hangar));
        // The leg's offset counts from its target, the carrier, so the hangar's galaxy position is
        // turned into a vector from there.
        const Vector3 hangarOffset = GalaxyPosition::GetVectorToAbsolute(PositionOf(carrier), hangar.position);

        FighterDockRoutine dock(fighter);
        dock.Begin();
        const IMove::MoveSegment* leg = fighter.GetIMove()->GetFrontSegment();
        ASSERT_TRUE(leg) << speed;
        EXPECT_TRUE(leg->goToMovingPosition);
        EXPECT_EQ(leg->target, &carrier);
        // Written against the routine's own constant: if that is raised to 251 or more, or falls
        // below 250, one of the two speeds lands in the wrong branch and the test fails.
        if (speed > FighterDockRoutine::fastCarrierSpeed)
        {
            EXPECT_EQ(dock.GetState(), FighterDockRoutine::toHangarPoint);
            ExpectNear(leg->offset, hangarOffset);
        }
        else
        {
            // The entry lies the carrier's radius ahead of the hangar point along the point's heading.
            EXPECT_EQ(dock.GetState(), FighterDockRoutine::toHangarEntry);
            ExpectNear(leg->offset, hangarOffset + hangar.rotation.forward * carrier.GetISpatial()->GetRadius());
        }
        // Begin has merely planned the first leg from 20000 away; neither path may count as docked
        // yet.
        EXPECT_FALSE(dock.IsDone());
    }
}

TEST_F(FighterRoutinesTest, TheLeaderHoldsWithinTenArrivalDistancesOfItsStationAndTheOthersBesideAResting)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = LaunchedSquad(carrier, 2);
    // In a squad of two the front fighter is the leader and the back one the sole wingman; with a
    // count of one both names would mean the same fighter.
    Entity& leader = *squad.GetISquad()->GetFighters().Front();
    Entity& wingman = *squad.GetISquad()->GetFighters().Back();
    const Vector3 carrierForward = carrier.GetISpatial()->GetBasis().rotation.forward;
    const float arrival = leader.GetIShipPhysics()->GetArrivalDistance();
    // At zero both cases below would put the leader on the station itself, and the limit would not
    // be tested.
    ASSERT_GT(arrival, 0.0f);
    const GalaxyPosition station = PositionOf(carrier).Add(leader.GetIFighter()->GetLaunchOffset());

    struct Case
    {
        float beyondStation; ///< Of the leader, in arrival distances.
        bool holds;
    };
    // The two cases lie on either side of ten arrival distances. Were the arrival distance 50, the
    // leader would stand 495 and then 505 from its station, with the limit at 500.
    for (const Case& test : {Case{9.9f, true}, Case{10.1f, false}})
    {
        // The product is formed in double and rounded to float once.
        Place(leader, station.Add({float(double(test.beyondStation) * arrival), 0.0f, 0.0f}));
        // Without this the second case could read the segment that the first one left, and pass or
        // fail on an old plan.
        leader.GetIMove()->Stop();
        FighterFormUpRoutine formUp(leader);
        formUp.Begin();
        const IMove::MoveSegment* leg = leader.GetIMove()->GetFrontSegment();
        ASSERT_TRUE(leg) << test.beyondStation;
        // Near its station the leader stays where it is and turns to the carrier's heading;
        // farther off it gets a leg to the station, given as the launch offset from the carrier.
        EXPECT_EQ(leg->faceDirection, test.holds) << test.beyondStation;
        if (test.holds)
            EXPECT_EQ(leg->direction, carrierForward);
        else
        {
            EXPECT_TRUE(leg->goToPosition);
            EXPECT_EQ(leg->target, &carrier);
            EXPECT_EQ(leg->offset, leader.GetIFighter()->GetLaunchOffset());
        }
    }

    // The wingman at its slot beside the leader faces the leader's heading while the leader is all but still.
    const Vector3 slotOffset = wingman.GetIFighter()->GetFormationOffset();
    // The loop left the leader at 10.1 arrival distances from its station, so the slot is counted
    // from there and not from the station.
    Place(wingman, PositionOf(leader).Add(slotOffset));
    // A speed of exactly 1 still counts as standing; at 1.5 the wingman tracks the slot as a
    // moving place, with the leader as its target.
    for (const float leaderSpeed : {1.0f, 1.5f})
    {
        SetVelocity(leader, {0.0f, 0.0f, leaderSpeed});
        wingman.GetIMove()->Stop();
        FighterFormUpRoutine formUp(wingman);
        formUp.Begin();
        const IMove::MoveSegment* leg = wingman.GetIMove()->GetFrontSegment();
        ASSERT_TRUE(leg) << leaderSpeed;
        if (leaderSpeed <= 1.0f)
        {
            EXPECT_TRUE(leg->faceDirection);
            EXPECT_EQ(leg->direction, leader.GetISpatial()->GetBasis().rotation.forward);
        }
        else
        {
            EXPECT_TRUE(leg->goToMovingPosition);
            EXPECT_EQ(leg->target, &leader);
            EXPECT_EQ(leg->offset, slotOffset);
        }
    }
}

// The fighter's AI skips the update that would plan again at once after the Begin that planned: planning twice from
// one state must leave what planning once left, in each of its four plans.
TEST_F(FighterRoutinesTest, PlanningTheFormationAgainAtOnceLeavesThePlanAsItWas)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = LaunchedSquad(carrier, 2);
    Entity& leader = *squad.GetISquad()->GetFighters().Front();
    Entity& wingman = *squad.GetISquad()->GetFighters().Back();
    const float arrival = leader.GetIShipPhysics()->GetArrivalDistance();
    const GalaxyPosition station = PositionOf(carrier).Add(leader.GetIFighter()->GetLaunchOffset());

    struct Case
    {
        const char* plan;
        float leaderBeyondStation; ///< In arrival distances.
        float leaderSpeed;
        bool isLeaderPlanning;
        // Pointer to the flag that this case's plan must set, so that one loop can check plans of
        // different kinds.
        bool IMove::MoveSegment::*kind;
    };
    for (const Case& test : {
             // The values keep well clear of the limits: 2 and 20 arrival distances around ten for
             // the leader, speeds 0.5 and 5 around one for the wingman.
             Case{"the leader holds its station", 2.0f, 0.0f, true, &IMove::MoveSegment::faceDirection},
             Case{"the leader heads to its station", 20.0f, 0.0f, true, &IMove::MoveSegment::goToPosition},
             Case{"a wingman holds its slot", 2.0f, 0.5f, false, &IMove::MoveSegment::faceDirection},
             Case{"a wingman tracks its slot", 2.0f, 5.0f, false, &IMove::MoveSegment::goToMovingPosition},
         })
    {
        Place(leader, station.Add({float(double(test.leaderBeyondStation) * arrival), 0.0f, 0.0f}));
        SetVelocity(leader, {0.0f, 0.0f, test.leaderSpeed});
        // The slot hangs on the leader's position, so the leader has to be placed first.
        Place(wingman, PositionOf(leader).Add(wingman.GetIFighter()->GetFormationOffset()));
        Entity& fighter = test.isLeaderPlanning ? leader : wingman;
        fighter.GetIMove()->Stop();

        FighterFormUpRoutine formUp(fighter);
        formUp.Begin();
        const IMove::MoveSegment* leg = fighter.GetIMove()->GetFrontSegment();
        ASSERT_TRUE(leg) << test.plan;
        // Makes sure that the case reached the plan it is named for; otherwise the comparison
        // below could succeed on some other plan and prove nothing about this one.
        ASSERT_TRUE((*leg).*test.kind) << test.plan;
        const std::string planned = PlanOf(fighter);
        // No time passes and nothing has moved since Begin, so the update plans from the very same
        // state.
        formUp.Update(0.0f);
        EXPECT_EQ(PlanOf(fighter), planned) << test.plan;
        EXPECT_FALSE(formUp.IsDone()) << test.plan;
    }
}

TEST_F(FighterRoutinesTest, AFighterWithinItsRadiusOfItsSlotAtTheSquadsDestinationEndsItsMove)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = LaunchedSquad(carrier, 2);
    Entity& wingman = *squad.GetISquad()->GetFighters().Back();
    // The order goes to the squad, not to the wingman: the fighter's routine takes its goal from
    // the squad's leg, which therefore has to exist before Begin.
    squad.GetIOrder()->PushMoveArbitraryOrder(planet, {0.0f, 0.0f, 6000.0f}, IOrder::replace);
    const IMove::MoveSegment* squadLeg = squad.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(squadLeg);
    ASSERT_TRUE(squadLeg->target);
    // The wingman's goal is its own slot around the destination, not the destination itself.
    const GalaxyPosition slot = squadLeg->GetDestinationPosition().Add(wingman.GetIFighter()->GetFormationOffset());
    const float radius = wingman.GetISpatial()->GetRadius();

    // Half a radius off the slot counts as there, two radii do not: with a radius of 20, that is
    // 10 against 40.
    Place(wingman, slot.Add({float(0.5 * radius), 0.0f, 0.0f}));
    FighterMoveRoutine there(wingman);
    there.Begin();
    EXPECT_TRUE(there.IsDone());

    Place(wingman, slot.Add({float(2.0 * radius), 0.0f, 0.0f}));
    // Clears the wingman's move, so that the leg read below comes from the second routine.
    wingman.GetIMove()->Stop();
    FighterMoveRoutine away(wingman);
    away.Begin();
    EXPECT_FALSE(away.IsDone());
    const IMove::MoveSegment* leg = wingman.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(leg);
    EXPECT_EQ(leg->target, planet) << "toward the orbit body, at the slot's offset from it";
    ExpectNear(leg->offset, GalaxyPosition::GetVectorToAbsolute(PositionOf(*planet), slot));
}

} // namespace
} // namespace Velk
