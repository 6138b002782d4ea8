#include "engine/foundation/math/RandomStreams.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/ai/player/MissionManagement.h"
#include "game/ai/player/PlayerAI.h"
#include "game/ai/units/OrderAI.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/units/orders/IOrder.h"
#include "tests/game/abilities/AbilityFixture.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class AutoCastTest : public AbilityFixture
{
protected:
    /// A caster of player 0 at x = 0 whose slot 0 holds the ability, learnt, with antimatter to spend; its ability
    /// has joined the galaxy. It goes nowhere of its own accord, so its ranges are what they say.
    TestCaster& Caster(const char16_t* ability)
    {
        TestCaster& caster = CreateCaster({ability}, 0, 0.0f);
        caster.SetAutoAttackRange(AutoAttackRange::None);
        caster.CreateAbilities(true);
        caster.AddAntiMatter(100.0f);
        RunTicks(1);
        return caster;
    }

    /// A capital ship of the player at `x` that has lost the hull points.
    TestCaster& Ship(int player, float x, float hullLost = 0.0f, float shieldsLost = 0.0f)
    {
        TestCaster& ship = CreateCaster({}, player, x);
        ship.MakeKind(EntityInterface::ICapitalShip);
        ship.SetHullAndShieldPoints(float(double(TestCaster::maxHullPoints) - hullLost),
                                    float(double(TestCaster::maxShieldPoints) - shieldsLost));
        return ship;
    }

    /// A planet of the game's data, elsewhere, that player 0 has explored or not.
    Entity& AddPlanet(int owner, bool explored)
    {
        Entity& planet = Create("PlanetTerran");
        planet.GetIPlayerOwned()->SetPlayerIndex(owner);
        AllPlayerOrbitBodyInfo& knowledge = planet.GetIOrbitBody()->GetAllPlayerInfo();
        knowledge.Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        knowledge.Find(0)->isExplored = explored;
        return planet;
    }

    static AutoCastResult Find(IAbility& ability, Entity*& target, bool allowBuffed = false)
    {
        return ability.FindAutoCastTarget(target, allowBuffed);
    }

    Entity& player = GetPlayer(0);
};

TEST_F(AutoCastTest, AShipAbilityPicksTheNearestCandidateThatMeetsItsConditionUnlessItsAttackTargetQualifies)
{
    TestCaster& caster = Caster(u"TestAbilityMend");
    caster.MakeKind(EntityInterface::ICapitalShip);
    IAbility& mend = caster.AbilityAt(0);
    Entity* target = nullptr;
    EXPECT_EQ(Find(mend, target), AutoCastResult::OutOfRangeOrNoCandidate); // the caster is whole
    EXPECT_EQ(target, nullptr);

    Ship(0, 300.0f, 50.0f); // has hull damage, but less than the 100 asked
    EXPECT_EQ(Find(mend, target), AutoCastResult::NoCandidateMeetsCondition);

    TestCaster& far = Ship(0, 800.0f, 150.0f);
    TestCaster& near = Ship(0, 600.0f, 100.0f); // exactly the amount is enough
    TestCaster& twin = Ship(0, 600.0f, 400.0f); // as near, collected later
    Ship(0, 1500.0f, 500.0f);                   // out of range
    Ship(1, 100.0f, 500.0f);                    // not friendly
    EXPECT_EQ(Find(mend, target), AutoCastResult::Ship);
    EXPECT_EQ(target, &near);

    // Candidates that carry the buff are passed over; when all do, the result says so.
    for (TestCaster* ship : {&near, &twin, &far})
        ship->ApplyBuff(EntityDefName(u"TestBuffMend"), &caster, &player, &caster, nullptr, 0, 0.0f, 0.0f);
    RunTicks(1);
    EXPECT_EQ(Find(mend, target), AutoCastResult::TargetAlreadyBuffed);
    EXPECT_EQ(Find(mend, target, true), AutoCastResult::TargetAlreadyBuffed);
}

TEST_F(AutoCastTest, AnAttackTargetInRangeIsChosenWhateverItsConditionAndDistance)
{
    TestCaster& caster = Caster(u"TestAbilityHex");
    IAbility& hex = caster.AbilityAt(0);
    TestCaster& whole = Ship(1, 900.0f);
    TestCaster& hurt = Ship(1, 300.0f, 200.0f);
    Entity* target = nullptr;
    EXPECT_EQ(Find(hex, target), AutoCastResult::Ship);
    EXPECT_EQ(target, &hurt);

    caster.SetUserTarget(&whole);
    ASSERT_EQ(caster.GetCurrentTarget(), &whole);
    EXPECT_EQ(Find(hex, target), AutoCastResult::Ship);
    EXPECT_EQ(target, &whole);

    whole.PlaceAt(1500.0f); // out of range: the candidates decide again
    EXPECT_EQ(Find(hex, target), AutoCastResult::Ship);
    EXPECT_EQ(target, &hurt);
}

TEST_F(AutoCastTest, WhileAttackingAnotherTargetOnlyWhatNeedsNoMoveIsCast)
{
    TestCaster& caster = CreateCaster({u"TestAbilityHex", u"TestAbilityChannel"}, 0, 0.0f);
    caster.SetAutoAttackRange(AutoAttackRange::None);
    caster.CreateAbilities(true);
    caster.AddAntiMatter(100.0f);
    RunTicks(1);
    TestCaster& attacked = Ship(1, 1500.0f);
    TestCaster& near = Ship(1, 300.0f, 200.0f);
    caster.PushAttackOrder(&attacked, IOrder::replace);
    caster.SetUserTarget(&attacked);
    ASSERT_EQ(caster.GetCurrentOrderType(), OrderType::Attack);
    ASSERT_EQ(caster.GetCurrentTarget(), &attacked);

    Entity* target = nullptr;
    EXPECT_EQ(Find(caster.AbilityAt(0), target), AutoCastResult::Ship);
    EXPECT_EQ(target, &near);
    EXPECT_EQ(Find(caster.AbilityAt(1), target), AutoCastResult::WouldDisturbOrder); // channelling holds it still
}

TEST_F(AutoCastTest, AnUntargetedAbilityCastsOnItsOwnerOnceItHasLostEnoughAndIsBeingHit)
{
    TestCaster& caster = Caster(u"TestAbilityBrace");
    IAbility& brace = caster.AbilityAt(0);
    Entity* target = nullptr;
    EXPECT_EQ(Find(brace, target), AutoCastResult::OwnerNotDamagedEnough);

    caster.SetHullAndShieldPoints(751.0f, 0.0f); // a loss of 0.249
    EXPECT_EQ(Find(brace, target), AutoCastResult::OwnerNotDamagedEnough);
    caster.SetHullAndShieldPoints(750.0f, 0.0f); // exactly a quarter, but not hit lately
    EXPECT_EQ(Find(brace, target), AutoCastResult::NotTakingDamage);

    caster.ApplyDamageNow(nullptr, 1.0f, false, {});
    EXPECT_EQ(Find(brace, target), AutoCastResult::Self);
    EXPECT_EQ(target, &caster);
}

TEST_F(AutoCastTest, AnAreaAbilityWaitsForEnoughShieldDamageAmongItsTargets)
{
    TestCaster& caster = Caster(u"TestAbilityNova");
    IAbility& nova = caster.AbilityAt(0);
    Entity* target = nullptr;
    EXPECT_EQ(Find(nova, target), AutoCastResult::NothingInArea);

    TestCaster& a = Ship(1, 500.0f, 0.0f, 349.0f);
    TestCaster& b = Ship(1, 900.0f, 0.0f, 349.0f);
    TestCaster& c = Ship(1, 5000.0f, 0.0f, 349.0f); // out of the radius, but at the orbit body: the rule counts it
    EXPECT_EQ(Find(nova, target), AutoCastResult::TooFewShieldDamagedTargets);
    EXPECT_EQ(target, nullptr);

    a.SetHullAndShieldPoints(TestCaster::maxHullPoints, -150.0f); // 350 missing
    b.SetHullAndShieldPoints(TestCaster::maxHullPoints, -150.0f);
    EXPECT_EQ(Find(nova, target), AutoCastResult::TooFewShieldDamagedTargets); // 350 + 350 + 349
    c.SetHullAndShieldPoints(TestCaster::maxHullPoints, -150.0f);
    EXPECT_EQ(Find(nova, target), AutoCastResult::CannonOrArea);
    EXPECT_EQ(target, nullptr);
}

TEST_F(AutoCastTest, AComputerCastsWhatIsOnByDefaultWhateverTheSwitchAndFromACannonEverything)
{
    TestCaster& caster = CreateCaster({u"TestAbilityMend", u"TestAbilityManualMend"}, 0, 0.0f);
    caster.CreateAbilities(true);
    RunTicks(1);
    IAbility& byDefault = caster.AbilityAt(0);
    IAbility& manual = caster.AbilityAt(1);
    byDefault.SetAutoCastEnabled(false);
    manual.SetAutoCastEnabled(true);
    EXPECT_FALSE(byDefault.IsAutoCastEnabled(false));
    EXPECT_TRUE(manual.IsAutoCastEnabled(false));

    players.computers.insert(0);
    EXPECT_TRUE(byDefault.IsAutoCastEnabled(false));
    EXPECT_FALSE(manual.IsAutoCastEnabled(false));
    caster.MakeKind(EntityInterface::IPlanetModule);
    EXPECT_TRUE(manual.IsAutoCastEnabled(false));

    DebugSwitches::Get().autoCastDisabled = true;
    EXPECT_FALSE(byDefault.IsAutoCastEnabled(false));
    EXPECT_FALSE(manual.IsAutoCastEnabled(false));
    DebugSwitches::Get().autoCastDisabled = false;
}

TEST_F(AutoCastTest, AComputersShipCastsItsDefaultAbilityThroughTheOrderAIThoughItsSwitchIsOff)
{
    TestCaster& caster = Caster(u"TestAbilityMend");
    IAbility& mend = caster.AbilityAt(0);
    mend.SetAutoCastEnabled(false);
    TestCaster& hurt = Ship(0, 500.0f, 300.0f);
    caster.GetOrderAI().AutoCastAbility();
    EXPECT_NE(caster.GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);

    players.computers.insert(0);
    caster.GetOrderAI().AutoCastAbility();
    ASSERT_EQ(caster.GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);
    EXPECT_EQ(mend.GetTarget(), &hurt);
}

TEST_F(AutoCastTest, TheOrderAIUsesAnAbilityOnItsAutoCastTargetThroughAnAutomaticOrder)
{
    TestCaster& caster = Caster(u"TestAbilityMend");
    IAbility& mend = caster.AbilityAt(0);
    TestCaster& hurt = Ship(0, 500.0f, 300.0f);
    ASSERT_TRUE(mend.IsAutoCastEnabled(false));
    const int stateBefore = RandomStreams::Get().simulation.GetState();

    caster.GetOrderAI().AutoCastAbility();
    EXPECT_NE(RandomStreams::Get().simulation.GetState(), stateBefore); // one ability to pick from: one draw
    ASSERT_EQ(caster.GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);
    EXPECT_EQ(caster.GetCurrentAbilityDefName(), EntityDefName(u"TestAbilityMend"));
    EXPECT_EQ(mend.GetTarget(), &hurt);

    // Its front order already uses an ability: no second use is queued, and nothing is drawn.
    const int stateQueued = RandomStreams::Get().simulation.GetState();
    caster.GetOrderAI().AutoCastAbility();
    EXPECT_EQ(caster.GetOrderSegments().GetCount(), 1);
    EXPECT_EQ(RandomStreams::Get().simulation.GetState(), stateQueued);

    // The caster cannot move, so the routine uses the ability where it stands.
    caster.UpdateFast(0.5f);
    EXPECT_EQ(caster.GetAntiMatter(), 90.0f); // the 100 given, less 10
    EXPECT_EQ(mend.GetCooldownRecoveryPerc(), 0.0f);

    // While it cools down nothing is picked, and no draw is made.
    caster.UpdateFast(0.5f);
    const int stateAfter = RandomStreams::Get().simulation.GetState();
    caster.GetOrderAI().AutoCastAbility();
    EXPECT_EQ(RandomStreams::Get().simulation.GetState(), stateAfter);
    EXPECT_NE(caster.GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);
}

TEST_F(AutoCastTest, AToggledAbilityIsSwitchedOnByAutoCastAndOffOnceItsMomentHasPassed)
{
    TestCaster& caster = Caster(u"TestAbilityToggle");
    IAbility& toggle = caster.AbilityAt(0);
    OrderAI& orderAI = caster.GetOrderAI();
    orderAI.AutoCastAbility();
    EXPECT_EQ(caster.GetCurrentOrderType(), OrderType::None); // not hit: not its moment

    caster.ApplyDamageNow(nullptr, 10.0f, false, {});
    orderAI.AutoCastAbility();
    ASSERT_EQ(caster.GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);
    caster.UpdateFast(0.5f);
    RunTicks(1);
    EXPECT_TRUE(toggle.IsToggledOn());

    // While it is still being hit the toggle stays on; afterwards the next slow step switches it off.
    orderAI.AutoToggleOffAbilities();
    EXPECT_NE(caster.GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);
    ASSERT_TRUE(RunUntil([&] { return !caster.WasRecentlyDamaged(); }, 6000));
    orderAI.AutoToggleOffAbilities();
    ASSERT_EQ(caster.GetCurrentOrderType(), OrderType::UseTargetAbilityAuto);
    caster.UpdateFast(0.5f);
    RunTicks(1);
    EXPECT_FALSE(toggle.IsToggledOn());
}

TEST_F(AutoCastTest, AScoutPicksAPlanetThatNoneOfItsPlayersShipsSeesElseAnyKnownOneAtRandom)
{
    TestCaster& scout = Caster(u"TestAbilityScout");
    IAbility& explore = scout.AbilityAt(0);
    Entity* target = nullptr;
    EXPECT_EQ(Find(explore, target), AutoCastResult::Nothing); // nothing known
    Entity& seen = AddPlanet(-1, true);
    Entity& unseen = AddPlanet(-1, true);
    AddPlanet(-1, false);
    players.undetected.insert({0, &unseen});
    EXPECT_EQ(Find(explore, target), AutoCastResult::Planet);
    EXPECT_EQ(target, &unseen);

    // Once the player sees both, one of them is drawn: the index is the whole part of the draw times 2.
    players.undetected.clear();
    RandomStream next = RandomStreams::Get().simulation;
    Entity* const drawn = next.GetFloat() < 0.5f ? &seen : &unseen;
    EXPECT_EQ(Find(explore, target), AutoCastResult::Planet);
    EXPECT_EQ(target, drawn);
    EXPECT_EQ(RandomStreams::Get().simulation.GetState(), next.GetState());
}

TEST_F(AutoCastTest, ACannonFiresAtWhatTheAttackMissionsAimAtBeforeAnyOtherExploredEnemyPlanet)
{
    TestCaster& cannon = Caster(u"TestAbilityCannonBolt");
    IAbility& bolt = cannon.AbilityAt(0);
    Entity* target = nullptr;
    cannon.MakeKind(EntityInterface::IPlanetModule);
    Entity& explored = AddPlanet(-1, true);
    EXPECT_EQ(Find(bolt, target), AutoCastResult::Nothing) << "an explored planet, but no enemy's";
    explored.GetIPlayerOwned()->SetPlayerIndex(1);
    AddPlanet(1, false);
    Entity& aimedAt = AddPlanet(-1, false);
    EXPECT_EQ(Find(bolt, target), AutoCastResult::CannonOrArea);
    EXPECT_EQ(target, &explored);

    MissionManagement& missions = player.GetIPlayer()->GetAI().GetMissionManagement();
    ASSERT_NE(missions.AddAttackMission(&aimedAt, nullptr, MissionAttackType::AttackPlanet), nullptr);
    EXPECT_EQ(Find(bolt, target), AutoCastResult::CannonOrArea);
    EXPECT_EQ(target, &aimedAt);
}

TEST_F(AutoCastTest, AnAbilitysBuffArrivesAfterItsTravelTime)
{
    TestCaster& caster = Caster(u"TestAbilityBolt");
    IAbility& bolt = caster.AbilityAt(0);
    TestCaster& enemy = Ship(1, 520.0f); // 500 apart, less the radii: 5 s at 100 a second
    ASSERT_TRUE(bolt.IsValidTarget(&enemy, false, nullptr, true, true));
    bolt.SetTarget(&enemy);
    bolt.Use(); // at 0.01 s: the buff starts at 5.01 s
    EXPECT_EQ(caster.GetAntiMatter(), 90.0f);

    RunTicks(500); // the pass of tick 500, at 5.00 s, finds it not yet arrived
    ASSERT_EQ(enemy.GetBuffs().GetCount(), 1);
    EXPECT_FALSE(enemy.GetBuffs().Front()->GetIBuff()->HasStarted());
    EXPECT_FALSE(enemy.GetBoolModifier(BuffEntityBoolModifierType::ImmuneToNonUltimateDisable));
    RunTicks(50);
    EXPECT_TRUE(enemy.GetBuffs().Front()->GetIBuff()->HasStarted());
    EXPECT_TRUE(enemy.GetBoolModifier(BuffEntityBoolModifierType::ImmuneToNonUltimateDisable));
}

} // namespace
} // namespace Velk
