/*
 * Follows fighters from the hangar through launch, forming up, attack and docking, and covers
 * their engine effects and saving in flight. The narrower tests put a craft into a state by hand,
 * with SetDocked, UpdateParent and a written basis, and then make single calls of UpdateAIFast or
 * of an attack routine. The longer ones give the squad an order and a target and run ticks until a
 * state is reached or a limit is met. DebugSwitches are global, so a switch turned on for one
 * stage is turned off again by the test.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/ai/routines/FighterAttackRoutine.h"
#include "game/ai/routines/FighterFormUpRoutine.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EffectSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/Fighter.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/SquadsTest.h"
#include "tests/support/WatchingEffectView.h"

#include <gtest/gtest.h>

#include <set>

// Squads in flight: the fighters' routines, driven every 50 ticks as the game's AI schedule drives them.

namespace Velk
{
namespace
{

class StrikeCraftTest : public SquadsTest
{
protected:
    StrikeCraftTest() { StartAI(); }

    // Looks the squad up anew on each call and dereferences the result, so the id must belong to a
    // squad that still exists.
    ISquad& SquadOf(int squadID) { return *GetGalaxy().FindEntityById(squadID)->GetISquad(); }

    // True for a squad without fighters as well, and so is NoneDocked, so a wait on either means
    // something only while the squad has craft.
    bool AllDocked(int squadID)
    {
        for (Entity* fighter : SquadOf(squadID).GetFighters())
            if (!fighter->GetIFighter()->IsDocked())
                return false;
        return true;
    }

    bool NoneDocked(int squadID)
    {
        for (Entity* fighter : SquadOf(squadID).GetFighters())
            if (fighter->GetIFighter()->IsDocked())
                return false;
        return true;
    }
};

TEST_F(StrikeCraftTest, ADockedFighterLaunchesFromItsHangarPointWithTheCarriersSpeedAndThenFormsUp)
{
    Entity& carrier = CreateCarrier(0);
    // The speed is set before the launch, because the fighter takes over what the carrier has at
    // that moment.
    carrier.GetIRigidBody()->SetLinearVelocity({0.0f, 0.0f, 20.0f});
    carrier.GetIRigidBody()->Integrate(0.0f);
    Entity& squad = AddSquad(carrier, combatType, 2);
    Entity& fighter = *squad.GetISquad()->GetFirstFighter();
    FighterAI& ai = fighter.GetIFighter()->GetFighterAI();

    fighter.GetIFighter()->UpdateAIFast();
    EXPECT_FALSE(fighter.GetIFighter()->IsDocked());
    GalaxyBasis hangar;
    ASSERT_TRUE(fighter.GetIFighter()->GetHangarBasis(hangar));
    // A step of zero time brings the launch velocity into force but moves nothing, so the craft
    // can still be compared with the exact position of its hangar point.
    fighter.GetIRigidBody()->Integrate(0.0f);
    EXPECT_EQ(fighter.GetIRigidBody()->GetLinearVelocity(), (Vector3{0.0f, 0.0f, 20.0f}));
    EXPECT_EQ(fighter.GetISpatial()->GetBasis().position, hangar.position);
    const IMove::MoveSegment* leg = fighter.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(leg);
    EXPECT_TRUE(leg->goToPosition);
    EXPECT_EQ(leg->target, &carrier);
    EXPECT_EQ(leg->offset, fighter.GetIFighter()->GetLaunchOffset()) << "to its station";

    // Out of the hangar with no order since, an idle fighter forms up; after a move order it stays idle.
    fighter.GetIMove()->Stop();
    EXPECT_NE(ai.ChooseRoutine(OrderType::None), nullptr);
    // Ends the routine chosen just now, so that the next update has to pick one again.
    ai.GetCurrentRoutine()->End();
    fighter.GetIFighter()->UpdateAIFast();
    EXPECT_TRUE(ai.IsFormingUp());
    EXPECT_NE(ai.ChooseRoutine(OrderType::MoveArbitrary), nullptr);
    EXPECT_FALSE(ai.IsFormingUp());
}

// The update that begins the form-up keeps the plan that beginning made; every later update plans afresh.
TEST_F(StrikeCraftTest, AFormingUpFighterPlansAgainOnEachUpdateAfterTheOneThatBeganIt)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 1);
    Entity& fighter = *squad.GetISquad()->GetFirstFighter();
    // Marking the craft as out skips the launch and the position and leg that come with it. The
    // test therefore updates the squad's parent and writes the position itself.
    fighter.GetIFighter()->SetDocked(false);
    squad.GetISquad()->UpdateParent();
    GalaxyBasis& basis = fighter.GetISpatialModification()->GetModifiableBasis();
    const GalaxyPosition station =
        carrier.GetISpatial()->GetBasis().position.Add(fighter.GetIFighter()->GetLaunchOffset());
    // Placed exactly on its station, the lead has nowhere to go, so its first plan is to hold and
    // face a direction.
    basis.position = station;

    fighter.GetIFighter()->UpdateAIFast();
    ASSERT_TRUE(fighter.GetIFighter()->GetFighterAI().IsFormingUp());
    const IMove::MoveSegment* leg = fighter.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(leg);
    EXPECT_TRUE(leg->faceDirection) << "holding at its station";

    const float arrival = fighter.GetIShipPhysics()->GetArrivalDistance();
    // Twice the holding distance puts the craft clearly outside the range in which a lead holds.
    // If the update kept the old plan, the front leg would still be the one that faces a
    // direction.
    basis.position =
        station.Add({float(FighterFormUpRoutine::leadHoldArrivalDistances * 2.0 * double(arrival)), 0.0f, 0.0f});
    fighter.GetIFighter()->UpdateAIFast();
    leg = fighter.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(leg);
    EXPECT_TRUE(leg->goToPosition) << "back to its station";
    EXPECT_EQ(leg->target, &carrier);
}

TEST_F(StrikeCraftTest, AFighterRunsInAndBreaksAwayAgainstAShipAndChasesAFighter)
{
    Entity& carrier = CreateCarrier(0);
    Entity& enemy = CreateFrigateAt(1, {0.0f, 0.0f, 6000.0f});
    Entity& squad = AddSquad(carrier, combatType, 1);
    Entity& fighter = *squad.GetISquad()->GetFirstFighter();
    fighter.GetIFighter()->SetDocked(false);
    squad.GetISquad()->UpdateParent();
    squad.GetIAttacker()->SetUserTarget(&enemy);
    ASSERT_EQ(fighter.GetIAttacker()->GetCurrentTarget(), &enemy) << "the fighter takes up its squad's target";

    // The routine is built here and driven by hand, apart from the fighter's own AI, so each
    // Update is one known step. Begin comes first, since it sets the state and the first leg.
    FighterAttackRoutine routine(fighter);
    routine.Begin();
    EXPECT_EQ(routine.GetState(), FighterAttackRoutine::runIn);
    const IMove::MoveSegment* leg = fighter.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(leg);
    EXPECT_TRUE(leg->goThruPosition);
    EXPECT_EQ(leg->target, &enemy);

    // At rest the run distance is 0: close in, it breaks away beyond its weapon range, 1200.
    EXPECT_EQ(GetAttackRunDistance(fighter), 0.0f);
    // Ten short of the frigate at 6000, and on the side the fighter came from, which is why the
    // way out below has a negative z.
    fighter.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({0.0f, 0.0f, 5990.0f});
    routine.Update(0.0f);
    EXPECT_EQ(routine.GetState(), FighterAttackRoutine::breakAway);
    // The update before this one changes the state, and the leg is read only after this further
    // update in the new state.
    routine.Update(0.0f);
    leg = fighter.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(leg);
    EXPECT_TRUE(leg->goThruPosition);
    EXPECT_LT(leg->offset.z, -1200.0f) << "through a point on its own side, beyond weapon range";

    // At 1200 m/s and 1200 of braking the run is 1.5 x 1200 x 1200 / 1200 = 1800.
    fighter.GetIRigidBody()->SetLinearVelocity({0.0f, 0.0f, 1200.0f});
    fighter.GetIRigidBody()->Integrate(0.0f);
    EXPECT_FLOAT_EQ(GetAttackRunDistance(fighter), 1800.0f);

    Entity& enemyCarrier = CreateCarrier(1, {0.0f, 0.0f, -8000.0f});
    Entity& enemySquad = AddSquad(enemyCarrier, combatType, 1);
    Entity& enemyFighter = *enemySquad.GetISquad()->GetFirstFighter();
    enemyFighter.GetIFighter()->SetDocked(false);
    // The enemy fighter is out and its squad has a parent, so there is a craft in space for the
    // attack on the squad to settle on.
    enemySquad.GetISquad()->UpdateParent();
    squad.GetIAttacker()->SetUserTarget(&enemySquad);
    EXPECT_EQ(fighter.GetIAttacker()->GetCurrentTarget(), &enemyFighter) << "a squad is fought through its fighters";
    // The same routine goes from breaking away straight to the chase, because the target is now a
    // fighter and no longer a ship.
    routine.Update(0.0f);
    EXPECT_EQ(routine.GetState(), FighterAttackRoutine::chase);
}

TEST_F(StrikeCraftTest, ACarrierBuildsLaunchesStrafesAndTakesItsSquadBackAboardBeforeItJumps)
{
    DebugSwitches::Get().instantBuildTimes = true;
    Entity& carrier = CreateCarrier(0);
    Entity& enemy = CreateFrigateAt(1, {0.0f, 0.0f, 9000.0f});
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    keeper.RequestSquad(combatType);

    // One fighter a pass: six in six passes.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !keeper.GetSquads().IsEmpty() &&
                   keeper.GetSquads().Front()->GetISquad()->GetFighters().GetCount() == 6;
        },
        6 * 50 + 1));
    // Turned off as soon as the six fighters are there, so that later stages and other tests run
    // with normal build times.
    DebugSwitches::Get().instantBuildTimes = false;
    const int squadID = keeper.GetSquads().Front()->GetID();
    const int fighterID = SquadOf(squadID).GetFirstFighter()->GetID();

    Entity& squad = *GetGalaxy().FindEntityById(squadID);
    squad.GetIOrder()->PushAttackOrder(&enemy, IOrder::replace);
    squad.GetIAttacker()->SetUserTarget(&enemy);
    // Starts from a full squad, so the wait covers the launch of all six and not of the lead
    // alone.
    ASSERT_TRUE(RunUntil([&] { return NoneDocked(squadID); }, 101)) << "a fighter launches as soon as it is built";

    // They fly at the frigate, and away once they have passed it, and at it again.
    std::set<int> states;
    // Looks the fighter up each time and gives -1 while no routine is running, when there is no
    // attack state to read.
    const auto attackState = [&] {
        Entity* fighter = GetGalaxy().FindEntityById(fighterID);
        FighterAI& ai = fighter->GetIFighter()->GetFighterAI();
        const Routine* routine = ai.GetCurrentRoutine();
        return routine && !routine->IsDone() ? static_cast<const FighterAttackRoutine*>(routine)->GetState() : -1;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            states.insert(attackState());
            // The set remembers a break away from any earlier tick, and the second condition asks
            // for a run in now. Together they prove a full turn and not just the first approach.
            return states.contains(FighterAttackRoutine::breakAway) && attackState() == FighterAttackRoutine::runIn;
        },
        6000));
    const IDamage& enemyDamage = *enemy.GetIDamage();
    // Checked over and over during the run and not once at its end, since the shields may have
    // recovered by then.
    EXPECT_TRUE(RunUntil([&] { return enemyDamage.GetCurrentShieldPoints() < enemyDamage.GetMaxShieldPoints(); }, 3000))
        << "the strafing runs hit";

    // The carrier is about to jump, held back by the developer's switch: the squads that could not be back in time
    // dock, and with every fighter aboard the squad is nowhere.
    DebugSwitches::Get().hyperspaceDisabled = true;
    carrier.GetIOrder()->PushForceHyperspaceOrder(planet);
    ASSERT_TRUE(keeper.HandleSquadsBeforeHyperspace());
    // The docking order takes the place of the attack order given above, so the fighters turn back
    // although their target still stands.
    EXPECT_EQ(squad.GetIOrder()->GetCurrentOrderType(), OrderType::AutoDock);
    ASSERT_TRUE(RunUntil([&] { return AllDocked(squadID); }, 6000));
    EXPECT_EQ(squad.GetIChild()->GetParent(), nullptr);

    // With the jump over, the carrier's business lies here: they launch again.
    DebugSwitches::Get().hyperspaceDisabled = false;
    EXPECT_TRUE(RunUntil([&] { return NoneDocked(squadID); }, 2000));
}

TEST_F(StrikeCraftTest, AFighterInFlightGlowsAndLeavesATrailInItsOwnersColourUntilItsExplosionHidesIt)
{
    ParticleSystem::Get().Initialize();
    WatchingEffectView view(0);
    EffectSystem effects(view);
    // The effects are attached before the carrier and its fighter are made, so they are in place
    // when the craft is tinted and drawn.
    effects.Attach(&GetGalaxy());
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 1);
    // The trail and the engine effects belong to the concrete class and are not reached through
    // Entity, hence the cast.
    auto& fighter = static_cast<Fighter&>(*squad.GetISquad()->GetFirstFighter());
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(fighter.GetExhaustTrail().color, red) << "tinted as it joins its owner's squad";

    // Out of the hangar and under way, its engine glows and starts a trail when it is drawn.
    fighter.GetIFighter()->UpdateAIFast();
    ASSERT_FALSE(fighter.GetIFighter()->IsDocked());
    fighter.GetIRigidBody()->SetLinearVelocity({0.0f, 0.0f, 300.0f});
    fighter.GetIRigidBody()->Integrate(0.0f);
    // More than a query: the glow and the trail checked below are started by this call, so it has
    // to come before them.
    EXPECT_EQ(fighter.GetMeshForRender(), fighter.GetMesh());
    ASSERT_EQ(fighter.GetExhaustEffects().GetEngineCount(), 1);
    AttachedEffect* glow = fighter.GetExhaustEffects().GetEffect(0);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetSimulation().particleColor, red);
    EXPECT_FALSE(glow->IsFinished());
    EXPECT_TRUE(fighter.GetExhaustTrail().GetTrail(0));

    // Once its explosion hides it, nothing is drawn and the engine goes out.
    fighter.GetIDamage()->Kill();
    // Ten seconds in one step carry the dying craft past the moment at which its explosion hides
    // it.
    fighter.UpdateDying(10.0f);
    // This call also puts the engine out, so the effect is read again after it and the earlier
    // pointer is not reused.
    EXPECT_EQ(fighter.GetMeshForRender(), nullptr);
    glow = fighter.GetExhaustEffects().GetEffect(0);
    // The effect may have been let go already or may still be held in a finished state; either
    // means that the engine is out.
    EXPECT_TRUE(!glow || glow->IsFinished());
    // The galaxy belongs to the fixture and outlives the effect system, a local object, so the two
    // are parted while both exist.
    effects.Attach(nullptr);
}

TEST_F(StrikeCraftTest, SaveRuleHoldsWithFightersInFlight)
{
    Entity& carrier = CreateCarrier(0);
    Entity& enemy = CreateFrigateAt(1, {0.0f, 0.0f, 9000.0f});
    Entity& squad = AddSquad(carrier, combatType, 6);
    AddSquad(carrier, bomberType, 2);
    // Two combat squads are wanted and one is held, so there is outstanding work for the hangar in
    // the state that is saved.
    carrier.GetISquadOwner()->GetSquadTypeInfo(combatType).requested = 2;
    squad.GetIOrder()->PushAttackOrder(&enemy, IOrder::replace);
    squad.GetIAttacker()->SetUserTarget(&enemy);
    RunTicks(260);
    // The rule is meant to be tried on craft in space. With the lead still aboard, the checks
    // below would pass without covering flight.
    ASSERT_FALSE(squad.GetISquad()->GetFirstFighter()->GetIFighter()->IsDocked());

    // A fighter's current routine is not saved: the first AI step after a load begins it again, which the unbroken
    // run does not.
    ExpectSaveRuleHolds(ArchiveType::Text, 400, false);
    ExpectSaveRuleHolds(ArchiveType::Binary, 120, false);
}

} // namespace
} // namespace Velk
