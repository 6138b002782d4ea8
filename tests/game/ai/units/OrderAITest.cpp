/*
 * Checks the life cycle of a routine, the table from order types to routines, and how a unit's
 * order AI acts on its orders or brings an idle ship home. A counting routine shows the hooks
 * directly. The other tests give orders to a ship or a planet module, step it by hand and read its
 * front order and movement segment. In these tests UpdateFast carries an order forward, while
 * UpdateSlow deals with a ship that has none.
 */
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/routines/Routine.h"
#include "game/ai/units/OrderAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestNodes.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

/// Counts its hooks, and ends itself in OnBegin when told to.
class CountingRoutine final : public Routine
{
public:
    using Routine::Routine;

    void Update(float) override {}

    int begins = 0;
    int ends = 0;
    bool endAtOnce = false;

protected:
    void OnBegin() override
    {
        ++begins;
        // Ends the run while Begin is still at work, so OnEnd has been called and the routine is
        // done by the time Begin returns.
        if (endAtOnce)
            End();
    }
    void OnEnd() override { ++ends; }
};

using OrderAITest = ShipTest;

TEST_F(OrderAITest, ARoutineRunsItsHooksOncePerRun)
{
    TestShip& ship = MakeShip();
    CountingRoutine routine(ship);
    EXPECT_TRUE(routine.IsDone()) << "never begun";
    // The base sum is the done flag alone: 1 for a routine at rest, 0 for a running one.
    EXPECT_EQ(routine.GetCheckSum(), 1u);

    routine.Begin();
    routine.Begin();
    EXPECT_EQ(routine.begins, 2) << "a running routine starts again";
    EXPECT_FALSE(routine.IsDone());
    EXPECT_EQ(routine.GetCheckSum(), 0u);

    routine.End();
    // The second End finds the routine done already and must not call OnEnd again.
    routine.End();
    EXPECT_EQ(routine.ends, 1);

    routine.endAtOnce = true;
    routine.Begin();
    EXPECT_TRUE(routine.IsDone());
    EXPECT_EQ(routine.ends, 2);
}

TEST_F(OrderAITest, TheRoutinesSaveTheirStatesAndSumThem)
{
    TestShip& ship = MakeShip();
    OrderAI& ai = ship.GetOrderAI();
    Routine& bomb = *ai.GetRoutineForOrderType(OrderType::Bomb);
    Routine& ability = *ai.GetRoutineForOrderType(OrderType::UseTargetAbility);
    // The done flag gives 1 and the idle state -1, which cancel out to 0.
    EXPECT_EQ(bomb.GetCheckSum(), 0u) << "done, and idle at -1";
    EXPECT_EQ(ability.GetCheckSum(), 1u);

    // Five routines: isDone for each, the bombing routine's "State" and the ability routine's "usedAbility".
    CheckSumArchive sums;
    Fields summing = Fields::Summing(sums);
    ai.DescribeState(summing);
    // Five done flags give 5, the idle bombing state takes 1 away and the unused ability adds 0,
    // hence 4.
    EXPECT_EQ(sums.GetSum(), 4u);

    Routine_CapitalShip_BombPlanet read(ship);
    // A missing field is reported as an error but does not stop the reading: isDone is still
    // taken, and the state keeps its idle value.
    ReadFromText("isDone FALSE\n", [&](Fields& fields) { read.DescribeState(fields); });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("State")));
    EXPECT_FALSE(read.IsDone());
    EXPECT_EQ(read.GetState(), Routine_CapitalShip_BombPlanet::idle) << "no saved state";
    ReadFromText("isDone TRUE\nState 1\n", [&](Fields& fields) { read.DescribeState(fields); });
    EXPECT_EQ(read.GetState(), Routine_CapitalShip_BombPlanet::bombing);
    // The done flag and the bombing state are worth 1 each.
    EXPECT_EQ(read.GetCheckSum(), 2u);
}

TEST_F(OrderAITest, EachOrderTypeHasItsRoutine)
{
    TestShip& ship = MakeShip();
    OrderAI& ai = ship.GetOrderAI();
    Routine* attack = ai.GetRoutineForOrderType(OrderType::Attack);
    Routine* bomb = ai.GetRoutineForOrderType(OrderType::Bomb);
    Routine* explore = ai.GetRoutineForOrderType(OrderType::Explore);
    Routine* move = ai.GetRoutineForOrderType(OrderType::MoveTolerance);
    Routine* ability = ai.GetRoutineForOrderType(OrderType::UseTargetAbility);
    const std::vector<Routine*> routines = {attack, bomb, explore, move, ability};
    EXPECT_EQ(std::set<Routine*>(routines.begin(), routines.end()).size(), 5u);
    EXPECT_EQ(std::count(routines.begin(), routines.end(), nullptr), 0);

    // Automatic orders share the routine of their plain form, and jumps and retreats count as
    // moves. Docking and launching have no routine, and the values that are no real order, such as
    // Count and Invalid, must give null as well.
    const std::pair<OrderType, Routine*> table[] = {
        {OrderType::None, nullptr},           {OrderType::AttackAuto, attack},
        {OrderType::BombAuto, bomb},          {OrderType::MoveArbitrary, move},
        {OrderType::MoveArbitraryAuto, move}, {OrderType::UseTargetAbilityAuto, ability},
        {OrderType::Dock, nullptr},           {OrderType::AutoDock, nullptr},
        {OrderType::Launch, nullptr},         {OrderType::ForceHyperspace, move},
        {OrderType::ExitGravityWell, move},   {OrderType::Retreat, move},
        {OrderType::Count, nullptr},          {OrderType::Invalid, nullptr},
    };
    for (const auto& [order, routine] : table)
        EXPECT_EQ(ai.GetRoutineForOrderType(order), routine) << int(order);
}

TEST_F(OrderAITest, AJumpingShipMovesButRunsNoRoutine)
{
    TestShip& ship = MakeShip();
    TestNode& planet = MakePlanet();
    ship.PushMoveArbitraryOrder(&planet, Vector3(), IOrder::replace);
    ship.SetState(HyperspaceState::Charging);
    EXPECT_FALSE(ship.GetOrderAI().CanAct(true));

    ship.Arrive();
    // The movement advances without the routine, which gets no chance to notice that the ship has
    // arrived. The routine therefore stays unfinished and the order stays at the front.
    for (int update = 0; update < 5; ++update)
        ship.UpdateFast(0.0f);
    EXPECT_EQ(ship.GetFrontSegment(), nullptr) << "the movement is over";
    EXPECT_FALSE(ship.GetOrderAI().GetRoutineForOrderType(OrderType::MoveArbitrary)->IsDone());
    EXPECT_EQ(ship.GetCurrentOrderType(), OrderType::MoveArbitrary);

    // With the jump over the routine may run again, and the finished order is gone within two
    // updates.
    ship.SetState(HyperspaceState::None);
    ship.UpdateFast(0.0f);
    ship.UpdateFast(0.0f);
    EXPECT_EQ(ship.GetCurrentOrderType(), OrderType::None);
}

TEST_F(OrderAITest, AnOrderWithoutARoutineStaysAtTheFront)
{
    TestShip& ship = MakeShip();
    ship.PushDockOrder(IOrder::replace);
    // No routine exists for docking, so nothing in the order AI can call this order finished,
    // however many updates pass.
    for (int update = 0; update < 10; ++update)
        ship.UpdateFast(0.0f);
    EXPECT_EQ(ship.GetCurrentOrderType(), OrderType::Dock);
}

TEST_F(OrderAITest, AnIdleShipFarFromHomeGoesBack)
{
    TestShip& ship = MakeShip();
    TestNode& planet = GetWell();
    planet.basis.position.sectorPosition = Vector3(1000.0f, 0.0f, 0.0f);
    ship.basis.position.sectorPosition = Vector3(1000.0f, 0.0f, 40.0f);
    // The place is kept relative to the planet: (1000, 0, 40) less (1000, 0, 0) leaves an offset
    // of (0, 0, 40).
    ship.RememberPreAutoActionPosition();
    EXPECT_EQ(ship.GetPreAutoActionTarget(), &planet);
    EXPECT_EQ(ship.GetPreAutoActionOffset(), Vector3(0.0f, 0.0f, 40.0f));

    // Four radii of 10 away: it stays, and turns to its formation direction.
    ship.basis.position.sectorPosition = Vector3(1000.0f, 0.0f, 80.0f);
    ship.GetOrderAI().UpdateSlow();
    EXPECT_EQ(ship.GetCurrentOrderType(), OrderType::None);
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    EXPECT_TRUE(ship.GetFrontSegment()->faceDirection);
    EXPECT_EQ(ship.GetFrontSegment()->direction, Vector3(0.0f, 0.0f, 1.0f));

    // The ship is now 41 from its remembered place at z = 40, just over the limit of 40, while the
    // 40 of the step before was still within it. The way back is an automatic order built from the
    // remembered target and offset.
    ship.basis.position.sectorPosition = Vector3(1000.0f, 0.0f, 81.0f);
    ship.GetOrderAI().UpdateSlow();
    EXPECT_EQ(ship.GetCurrentOrderType(), OrderType::MoveArbitraryAuto);
    EXPECT_EQ(ship.GetFrontOrder()->target, &planet);
    EXPECT_EQ(ship.GetFrontOrder()->offset, Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_EQ(ship.GetFrontSegment()->target, &planet);
}

TEST_F(OrderAITest, AnIdleShipFacesAlongItsOrbitBodysPlane)
{
    TestShip& ship = MakeShip();
    TestNode& planet = MakePlanet();
    planet.AddChild(ship);
    ship.basis.rotation.forward = Vector3(0.0f, 0.6f, 0.8f);
    // Remembering the present place keeps the ship at home, so the slow update only turns it.
    ship.RememberPreAutoActionPosition();

    ship.GetOrderAI().UpdateSlow();
    ASSERT_NE(ship.GetFrontSegment(), nullptr);
    // Dropping the y part of (0, 0.6, 0.8) leaves (0, 0, 0.8), which is (0, 0, 1) at unit length.
    EXPECT_EQ(ship.GetFrontSegment()->direction, Vector3(0.0f, 0.0f, 1.0f)) << "the planet's up axis is y";
}

using ModuleOrderAITest = ShipsTest;

TEST_F(ModuleOrderAITest, AModuleActsWhileItWorksAndDisabledByItsBuffsOnlyForItsAbilities)
{
    AddPlayers();
    Entity& planet = CreateOwned("PlanetTerran", 0);
    Entity& module = CreateModule("PlanetModuleTechWeaponDefense", planet, 0);
    module.GetIPlanetModule()->SetPlanet(&planet, nullptr);
    GetGalaxy().FlushAddedEntities();
    const OrderAI& ai = module.GetIOrder()->GetOrderAI();
    // Passing false asks the looser question, yet a module that is still being built fails even
    // that.
    EXPECT_FALSE(ai.CanAct(false)) << "under construction";

    module.GetIPlanetModule()->FinishConstructionInstantly(nullptr);
    EXPECT_TRUE(ai.CanAct(true)) << "working";

    module.GetIBuffContainer()->ApplyBuff(EntityDefName(u"BuffTechRequiem"), &module, nullptr, &module, nullptr, 0,
                                          0.0f, 0.0f);
    RunTicks(51);
    // The checks that follow mean something only if the buff has disabled the module by now, so
    // this is asserted first.
    ASSERT_EQ(module.GetIPlanetModule()->GetFunctionalState(), IPlanetModule::FunctionalState::Disabled);
    EXPECT_TRUE(ai.CanAct(false));
    // Passing true is the stricter question: a disabled module fails it unless its front order is
    // to use an ability, as shown next.
    EXPECT_FALSE(ai.CanAct(true));
    IOrder::OrderSegment use;
    use.order = OrderType::UseTargetAbilityAuto;
    module.GetIOrder()->PushNewOrder(use, false, IOrder::replace);
    ASSERT_EQ(module.GetIOrder()->GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);
    EXPECT_TRUE(ai.CanAct(true)) << "an ability order runs";

    module.GetIDamage()->Kill();
    EXPECT_FALSE(ai.CanAct(false)) << "dead";
}

} // namespace
} // namespace Velk
