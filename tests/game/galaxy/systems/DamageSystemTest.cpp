/*
 * Checks the path of an entity from its death to its removal, and the pace at which pending damage
 * is worked off. Ships are killed or hit directly, the galaxy is run for an exact number of ticks,
 * and the lists of the galaxy, the damage system and the orbit body are compared. Several
 * expectations depend on the number of damageable entities, where the orbit body counts too, so
 * another entity in a test shifts its tick numbers.
 */
#include "engine/foundation/math/CheckSum.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DamageSystem.h"
#include "game/rules/GameClock.h"
#include "tests/support/CombatTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk
{
namespace
{

constexpr std::string_view heavy = "FrigatePhaseHeavy";

// Copies the pointers into a vector, so that a list can be compared with an expected one, order
// included.
std::vector<Entity*> Entities(const EntityList& list)
{
    return {list.begin(), list.end()};
}

class DamageSystemTest : public CombatTest
{
};

TEST_F(DamageSystemTest, TheDeadLeaveTheSystemsAtTheEndOfTheTickAndTheGalaxyWhenTheirSequenceEnds)
{
    TestCombatant& hunter = Ship(heavy, 1);
    TestCombatant& victim = Ship(heavy, 2);
    hunter.SetUserTarget(&victim);
    ASSERT_EQ(hunter.GetUserTarget(), &victim);
    EXPECT_EQ(Entities(GetGalaxy().GetAttackers()), (std::vector<Entity*>{&hunter, &victim}));

    // The kill files the victim among the dead at once, but it stays an attacker until the tick
    // ends.
    victim.Kill();
    EXPECT_EQ(Entities(GetGalaxy().GetDamageSystem().GetDeadEntities()), (std::vector<Entity*>{&victim}));
    RunTicks(1);
    EXPECT_EQ(Entities(GetGalaxy().GetAttackers()), (std::vector<Entity*>{&hunter}));
    EXPECT_EQ(hunter.GetUserTarget(), nullptr) << "the attackers forget it";
    EXPECT_EQ(Entities(orbitBody->GetDeadChildren()), (std::vector<Entity*>{&victim})) << "refiled among the dead";
    EXPECT_FALSE(victim.IsDetachPending());
    EXPECT_EQ(victim.dyingUpdates, 1);

    // Kept because the victim is gone after the third tick, when its ID is the only thing that may
    // still be used to ask for it.
    const int victimID = victim.GetID();
    RunTicks(1);
    EXPECT_EQ(GetGalaxy().FindEntityById(victimID), &victim) << "its sequence still plays";
    RunTicks(1);
    EXPECT_EQ(GetGalaxy().FindEntityById(victimID), nullptr);
    EXPECT_TRUE(GetGalaxy().GetDamageSystem().GetDeadEntities().IsEmpty());
    EXPECT_TRUE(orbitBody->GetDeadChildren().IsEmpty());
}

TEST_F(DamageSystemTest, AnEntityThatIsDeadWhenItJoinsJoinsTheDamageUpdaterButNoAttackers)
{
    TestCombatant& wreck = Ship(heavy, 1);
    const int wreckID = wreck.GetID();
    wreck.Kill();
    // Lets the wreck leave the attackers before the save. After the load it is found again by ID,
    // not through the old reference.
    RunTicks(1);
    const std::string path = Save(ArchiveType::Text);
    Load(path);

    const DamageSystem& damage = GetGalaxy().GetDamageSystem();
    ASSERT_EQ(damage.GetDeadEntities().GetCount(), 1);
    Entity& loaded = *damage.GetDeadEntities().Front();
    EXPECT_EQ(loaded.GetID(), wreckID);
    EXPECT_TRUE(IsEntityDead(loaded));
    EXPECT_TRUE(GetGalaxy().GetAttackers().IsEmpty());
    EXPECT_TRUE(damage.GetUpdater().GetEntities().Contains(&loaded));
}

TEST_F(DamageSystemTest, EachDamageableEntityHasItsFastUpdateOnceIn250Ticks)
{
    std::vector<TestCombatant*> ships;
    for (int index = 0; index < 5; ++index)
        ships.push_back(&Ship(heavy));
    for (TestCombatant* ship : ships)
        Hit(*ship, nullptr, AttackType::AntiHeavy, DamageAffectType::OnlyHull, 12.0f);

    // 5 entities (and the orbit body) add 6 / 250 of a visit a tick: the first is visited on the 42nd tick.
    RunTicks(41);
    // 41 ticks make 41 * 6 / 250 = 0.984 of a visit, so no ship has been reached and each still
    // has its one applier.
    for (TestCombatant* ship : ships)
        EXPECT_EQ(ship->GetDamageApplierCount(), 1);
    // 260 ticks in all make 6.24 visits, enough to reach each of the six entities once.
    RunTicks(260 - 41);
    for (TestCombatant* ship : ships)
        EXPECT_EQ(ship->GetDamageApplierCount(), 0);
}

TEST_F(DamageSystemTest, TheSystemSumsItsDeadItsTimeAndItsUpdatersCursors)
{
    const DamageSystem& damage = GetGalaxy().GetDamageSystem();
    EXPECT_EQ(damage.GetCheckSum(), 0u) << "the orbit body under both cursors, at 0, and no time yet";
    TestCombatant& first = Ship(heavy);
    TestCombatant& second = Ship(heavy);
    second.Kill();
    first.Kill();
    RunTicks(1);
    const std::uint32_t dead = std::uint32_t(second.GetID() + first.GetID());
    // The slow pass visited the orbit body on tick 0, which put its cursor on the next entity.
    EXPECT_EQ(damage.GetCheckSum(), dead + 1u + CalculateCheckSumOfFloat(3.0f / 250.0f));
}

TEST_F(DamageSystemTest, TheSaveRuleHoldsWhileDamageIsOnItsWayAndTheDeadDie)
{
    players.shields[1].shieldAbsorbGrowthPerDamage = 0.001f;
    players.shields[1].shieldAbsorbDecayRate = 0.01f;
    TestCombatant& dealer = Ship(heavy, 1);
    TestCombatant& target = Ship(heavy, 2);
    dealer.SetUserTarget(&target);
    ASSERT_EQ(dealer.GetUserTarget(), &target);
    for (int index = 0; index < 4; ++index)
    {
        // The victims alternate between players 1 and 2. The two hits on each add up to 350, as
        // much as its hull and shield points together.
        TestCombatant& victim = Ship(heavy, 1 + index % 2);
        victim.SetHullAndShieldPoints(300.0f, 50.0f);
        Hit(victim, &dealer, AttackType::AntiHeavy, DamageAffectType::ShieldsAndHull, 100.0f, 0.3f * index);
        Hit(victim, &dealer, AttackType::Composite, DamageAffectType::OnlyHull, 250.0f, 2.0f);
    }
    TestCombatant& wreck = Ship(heavy, 2);
    // 150 updates outlast the 60 ticks run below, so the wreck is still dying when the save rule
    // is checked.
    wreck.dyingUpdatesToRemoval = 150;
    wreck.Kill();
    RunTicks(60);
    ExpectSaveRuleHolds(ArchiveType::Text, 400);
}

} // namespace
} // namespace Velk
