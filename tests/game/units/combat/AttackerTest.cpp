/*
 * Puts combatants of several players at chosen distances and checks whom an attacker may attack,
 * whom it chooses and when it lets a target go. An attacker keeps a taunt target, a user target
 * and its own choice, and the current target is the first of them that is set. UpdateTargets
 * checks them again, while a change of owner or a removal from the galaxy clears them without it.
 * Who sees whom and who is an enemy comes from the fixture's players object, which the tests alter
 * directly instead of running detection.
 */
#include "engine/core/debug/DebugMenu.h"
#include "game/galaxy/Galaxy.h"
#include "tests/support/CombatTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk
{
namespace
{

// Named for the armor by which the tests on choosing rank them, not for the role of the ship.
constexpr std::string_view heavy = "FrigatePhaseHeavy";
constexpr std::string_view light = "FrigatePhaseLongRange";
constexpr std::string_view medium = "FrigatePhaseAntiFighter";

class AttackerTest : public CombatTest
{
protected:
    /// Of player 1, at the origin, with the attack type that does most damage to heavy armor: of the data's bonuses,
    /// Heavy 1.4, Medium 0.8, Light and VeryHeavy 0.7, CapitalShip 0.6, VeryLight 0.5.
    TestCombatant& Attacker()
    {
        // Each call makes another ship, so a test that calls this twice has two attackers at the
        // same spot. The attack type is set by hand, so that the ranking by armor does not depend
        // on the ship's own weapons.
        TestCombatant& attacker = Ship(heavy, 1);
        attacker.primaryAttackType = AttackType::AntiHeavy;
        return attacker;
    }

    // The order of the candidates is kept, which matters when two of them rank alike.
    Entity* Choose(TestCombatant& attacker, const std::vector<Entity*>& candidates)
    {
        EntityList list;
        for (Entity* candidate : candidates)
            list.PushBack(candidate);
        return attacker.ChooseBestTarget(list, nullptr, false);
    }
};

TEST_F(AttackerTest, ItMayAttackOnlyDetectedEnemiesThatCanBeHit)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& enemy = Ship(heavy, 2);
    TestCombatant& own = Ship(heavy, 1);
    TestCombatant& hidden = Ship(heavy, 2);
    // A pair of the player who does not see and the entity not seen. Only player 1 is blind to
    // this ship.
    players.undetected.insert({1, &hidden});
    TestCombatant& wreck = Ship(heavy, 2);
    wreck.Kill();
    // The squad is a plain test node that is marked as one and given to player 2. It has no
    // fighters, which is the case wanted here.
    auto& squad = static_cast<TestNode&>(Create("CannonShellTech"));
    squad.MakeKind(EntityInterface::ISquad);
    squad.SetPlayerIndex(2);

    using enum CanAttackTargetStatus;
    EXPECT_EQ(attacker.CanAttackTarget(&enemy), Allowed);
    EXPECT_EQ(attacker.CanAttackTarget(nullptr), NotDamageable);
    EXPECT_EQ(attacker.CanAttackTarget(&wreck), TargetIsDead);
    EXPECT_EQ(attacker.CanAttackTarget(&own), NotEnemy);
    EXPECT_EQ(attacker.CanAttackTarget(orbitBody), NotEnemy) << "an unowned body is nobody's enemy here";
    EXPECT_EQ(attacker.CanAttackTarget(&hidden), NotDetected);
    EXPECT_EQ(attacker.CanAttackTarget(&squad), SquadHasNoFighters);
    EXPECT_EQ(GetCanAttackTargetMessage(NotEnemy), "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASNOTENEMY");
    // Being undetected has no text of its own and gets the one that states no reason, whereas
    // NotEnemy has a text that names it.
    EXPECT_EQ(GetCanAttackTargetMessage(NotDetected), "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDWITHNOREASON");

    // With null the galaxy asks its own players again, so the enemy that was allowed above now
    // counts as undetected.
    GetGalaxy().SetCombatPlayers(nullptr);
    EXPECT_EQ(attacker.CanAttackTarget(&enemy), NotDetected) << "the galaxy's own players have swept for nothing";
}

TEST_F(AttackerTest, TheNearerBandComesFirstAndThenTheArmorThatTheAttackHitsHardest)
{
    TestCombatant& attacker = Attacker();
    // At 4000 this ship is inside the first band, and the heavy one at 6000 is outside. The nearer
    // wins although its armor is hit at 0.7 and the other's at 1.4.
    TestCombatant& nearLight = Ship(light, 2, 4000.0f);
    TestCombatant& farHeavy = Ship(heavy, 2, 6000.0f);
    EXPECT_EQ(Choose(attacker, {&farHeavy, &nearLight}), &nearLight) << "5000 bounds the first band";

    TestCombatant& closeLight = Ship(light, 2, 2000.0f);
    // All three are within 5000, so only armor counts: the heavy ship is the farthest at 3000 and
    // still wins. The minus puts it on the other side and does not bring it nearer.
    TestCombatant& heavyInBand = Ship(heavy, 2, -3000.0f);
    TestCombatant& mediumInBand = Ship(medium, 2, 1000.0f);
    EXPECT_EQ(Choose(attacker, {&closeLight, &mediumInBand, &heavyInBand}), &heavyInBand);
    // Without the heavy one, 0.8 for Medium beats 0.7 for Light.
    EXPECT_EQ(Choose(attacker, {&closeLight, &mediumInBand}), &mediumInBand);

    TestCombatant& secondHeavy = Ship(heavy, 2, 500.0f);
    EXPECT_EQ(Choose(attacker, {&secondHeavy, &heavyInBand}), &secondHeavy) << "focus fire takes the first";
}

TEST_F(AttackerTest, ItChoosesNoneThatItMayNotAttackOrThatIsDoomed)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& hidden = Ship(heavy, 2, 100.0f);
    players.undetected.insert({1, &hidden});
    TestCombatant& own = Ship(heavy, 1, 100.0f);
    TestCombatant& doomed = Ship(heavy, 2, 100.0f);
    // Ten hull points and no shield cannot outlast a hit of 100, so the ship is doomed, and the
    // ASSERT makes sure of it before the choice is tested.
    doomed.SetHullAndShieldPoints(10.0f, 0.0f);
    Hit(doomed, &attacker, AttackType::AntiHeavy, DamageAffectType::OnlyHull, 100.0f, 5.0f);
    ASSERT_TRUE(doomed.IsDoomed());
    TestCombatant& far = Ship(light, 2, 25000.0f);

    TestCombatant& near = Ship(light, 2, 1000.0f);

    // Each of the other four is ruled out for a different reason: not seen, own, doomed, or too
    // far at 25000. The first three are nearer than the one chosen and of heavy armor.
    EXPECT_EQ(Choose(attacker, {&hidden, &own, &doomed, &far, &near}), &near);
    EXPECT_EQ(Choose(attacker, {&hidden, &own, &doomed, &far}), nullptr)
        << "an attacker that cannot move reaches no farther than its weapons";
    EXPECT_EQ(attacker.CanAttackTarget(&far), CanAttackTargetStatus::CannotMoveAndTargetNotInRange);

    attacker.primaryAttackType = AttackType::Invalid;
    EXPECT_EQ(Choose(attacker, {&near}), nullptr) << "weapons that deal no damage choose nothing";
}

TEST_F(AttackerTest, ACandidateThatABuffHidesIsPassedOverAndNeverOptimal)
{
    TestCombatant& attacker = Attacker();
    // Nearer than the plain ship, of the same armor and listed first, so without its buff it would
    // be the one to choose.
    TestCombatant& hidden = BuffedShip(heavy, 2, 500.0f);
    ApplyBuffs(hidden, {"TestBuffInconspicuous"});
    TestCombatant& plain = Ship(heavy, 2, 1000.0f);

    EXPECT_EQ(Choose(attacker, {&hidden, &plain}), &plain) << "focus fire walks on past a chance of 1";
    EXPECT_EQ(Choose(attacker, {&hidden}), nullptr);
    EXPECT_FALSE(IsOptimalTarget(&hidden, &attacker));
    EXPECT_TRUE(IsOptimalTarget(&plain, &attacker)) << "heavy armor is what the attack hits hardest";
}

TEST_F(AttackerTest, ATauntHoldsOnlyWhileABuffOfTheAttackerSaysSo)
{
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    // Three cases: a buff that taunts, a ship that can carry buffs but has none that taunts, and a
    // ship without buffs.
    TestCombatant& taunted = BuffedShip(heavy, 1);
    ApplyBuffs(taunted, {"TestBuffTaunted"});
    TestCombatant& unbuffed = BuffedShip(heavy, 1);
    TestCombatant& plain = Attacker();
    for (TestCombatant* attacker : {&taunted, &unbuffed, &plain})
    {
        attacker->primaryAttackType = AttackType::AntiHeavy;
        attacker->SetTauntTarget(&enemy);
        // Setting a taunt target is accepted for all three. It is UpdateTargets that drops it
        // where no buff upholds it.
        ASSERT_EQ(attacker->GetTauntTarget(), &enemy);
        attacker->UpdateTargets();
    }
    EXPECT_EQ(taunted.GetTauntTarget(), &enemy);
    EXPECT_EQ(unbuffed.GetTauntTarget(), nullptr) << "it carries buffs, but none that taunts";
    EXPECT_EQ(plain.GetTauntTarget(), nullptr) << "it carries no buffs";
}

TEST_F(AttackerTest, WithTheAutomaticAttackToggledOffTheChoiceIsClearedEveryTime)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    // UpdateTargets picks from this list, so a ship that is only in the galaxy would not be found.
    players.enemyTargets.PushBack(&enemy);
    attacker.UpdateTargets();
    ASSERT_EQ(attacker.GetAITarget(), &enemy);

    DebugMenu* menu = DebugMenu::Find();
    ASSERT_NE(menu, nullptr);
    menu->SetBool(DeveloperOption::EnableAutoAttack, false);
    attacker.UpdateTargets();
    EXPECT_EQ(attacker.GetAITarget(), nullptr);
    menu->SetBool(DeveloperOption::EnableAutoAttack, true);
    // The target was cleared, not just hidden, so it takes another update to choose it again.
    attacker.UpdateTargets();
    EXPECT_EQ(attacker.GetAITarget(), &enemy);
}

TEST_F(AttackerTest, ModulesThatShieldOrMendCountAsFightingAndOthersUnarmedDoNot)
{
    EXPECT_TRUE(IsEntityCombatRelevant(Create("PlanetModuleTechShieldGenerator")));
    EXPECT_TRUE(IsEntityCombatRelevant(Create("PlanetModuleTechRepairPlatform")));
    // The counterexample: a module that has no weapons and neither shields nor mends.
    EXPECT_FALSE(IsEntityCombatRelevant(Create("PlanetModuleTechCultureCenter")));
    EXPECT_TRUE(IsEntityCombatRelevant(Attacker())) << "its guns deal damage";
}

TEST_F(AttackerTest, ATauntComesBeforeTheUsersTargetAndThatBeforeItsOwnChoice)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& first = Ship(heavy, 2, 1000.0f);
    TestCombatant& second = Ship(heavy, 2, 2000.0f);
    // No update is run and no enemy is listed as a candidate, so the own choice seen below is set
    // by SetUserTarget itself.
    attacker.SetUserTarget(&first);
    EXPECT_EQ(attacker.GetUserTarget(), &first);
    EXPECT_EQ(attacker.GetAITarget(), &first) << "the choice follows a user target that it may attack";

    attacker.SetTauntTarget(&second);
    EXPECT_EQ(attacker.GetCurrentTarget(), &second);
    attacker.SetTauntTarget(nullptr);
    // The user target was kept beneath the taunt and shows again once that is cleared.
    EXPECT_EQ(attacker.GetCurrentTarget(), &first);

    attacker.SetUserTarget(nullptr);
    EXPECT_EQ(attacker.GetUserTarget(), nullptr);
}

TEST_F(AttackerTest, AUserTargetThatItMayNoLongerAttackIsDropped)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    attacker.SetUserTarget(&enemy);
    // The enemy drops out of sight only after it was made the target. Altering the set tells the
    // attacker nothing, so the update has to notice it.
    players.undetected.insert({1, &enemy});
    attacker.UpdateTargets();
    EXPECT_EQ(attacker.GetUserTarget(), nullptr) << "a user target that it may no longer attack is dropped";
    EXPECT_EQ(attacker.GetAITarget(), nullptr);
}

TEST_F(AttackerTest, ADeadAttackerHasNoValidTarget)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    EXPECT_TRUE(attacker.IsTargetValid(&enemy));
    EXPECT_FALSE(attacker.IsTargetValid(nullptr));
    attacker.Kill();
    EXPECT_FALSE(attacker.IsTargetValid(&enemy));
    // A dead attacker does not take the new target, even though the enemy itself is a valid one.
    attacker.SetUserTarget(&enemy);
    EXPECT_EQ(attacker.GetUserTarget(), nullptr);
}

TEST_F(AttackerTest, ReferencesToALeavingEntityAreDroppedAndAnAttackerForgetsAllWhenItLeaves)
{
    TestCombatant& attacker = Attacker();
    // Two attackers share one target, to show that its removal reaches both and not just the first
    // found.
    TestCombatant& other = Attacker();
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    TestCombatant& second = Ship(heavy, 2, 1000.0f);
    attacker.SetUserTarget(&enemy);
    other.SetUserTarget(&enemy);

    GetGalaxy().RemoveEntity(enemy);
    GetGalaxy().FlushRemovedEntities();
    for (TestCombatant* ship : {&attacker, &other})
    {
        EXPECT_EQ(ship->GetUserTarget(), nullptr);
        EXPECT_EQ(ship->GetAITarget(), nullptr);
    }

    attacker.SetUserTarget(&second);
    attacker.SetTauntTarget(&second);
    // The attacker is passed as the entity that leaves. It then gives up all its targets, although
    // the second ship stays in the galaxy.
    attacker.RemoveTargetReferences(attacker);
    EXPECT_EQ(attacker.GetCurrentTarget(), nullptr);
    EXPECT_EQ(attacker.GetAITarget(), nullptr);
}

TEST_F(AttackerTest, TargetsThatAreNoLongerEnemiesAreDropped)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    attacker.SetUserTarget(&enemy);
    players.MakeFriends(1, 2);
    // Making friends does not touch the targets by itself. This pass over the attackers drops
    // those that are enemies no longer.
    Galaxy::DropNonEnemyTargets(GetGalaxy().GetAttackers());
    EXPECT_EQ(attacker.GetUserTarget(), nullptr);
    EXPECT_EQ(attacker.GetAITarget(), nullptr);
}

TEST_F(AttackerTest, AnEntityThatChangesOwnerIsForgottenAsATarget)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    attacker.SetUserTarget(&enemy);
    ASSERT_EQ(attacker.GetUserTarget(), &enemy);

    // The change of owner is enough to clear the target; no update follows it.
    enemy.SetPlayerIndex(3);
    EXPECT_EQ(attacker.GetUserTarget(), nullptr) << "although its new owner is an enemy too";
}

TEST_F(AttackerTest, TheAutomaticRangeReachesAsFarAsItSays)
{
    TestCombatant& attacker = Attacker();
    TestCombatant& target = Ship(heavy, 2, 7600.0f);
    // Range is measured to the edge of the target: 7600 - 100 = 7500, exactly the reach of
    // LocalArea, so the bound itself counts as within range.
    target.radius = 100.0f;
    struct Case
    {
        AutoAttackRange range;
        float distance;
        bool reaches;
    };
    for (const Case& rangeCase :
         {Case{AutoAttackRange::None, 0.0f, false}, Case{AutoAttackRange::LocalArea, 7500.0f, true},
          Case{AutoAttackRange::GravityWell, maxFloat, true}})
    {
        attacker.SetAutoAttackRange(rangeCase.range);
        EXPECT_EQ(attacker.GetAutoAttackDistance(), rangeCase.distance);
        EXPECT_EQ(attacker.IsTargetWithinRange(0.0f, target), rangeCase.reaches) << "7600 less its radius of 100";
    }
    attacker.SetAutoAttackRange(AutoAttackRange::None);
    // With None the automatic reach is 0, and the distance passed in decides alone: 7500 just
    // reaches the edge, 7499 does not.
    EXPECT_TRUE(attacker.IsTargetWithinRange(7500.0f, target));
    EXPECT_FALSE(attacker.IsTargetWithinRange(7499.0f, target));
}

TEST_F(AttackerTest, TheSumTakesTheTargetsAndSettingsButNotTheBanks)
{
    TestCombatant& attacker = Attacker();
    // Named with its class so that the attacker's part of the sum is taken alone, without what a
    // derived class adds.
    EXPECT_EQ(attacker.IAttacker::GetCheckSum(), 4u) << "enabled 1, may move 1, GravityWell 2";
    TestCombatant& enemy = Ship(heavy, 2, 1000.0f);
    attacker.SetUserTarget(&enemy);
    // The user target also becomes the own choice, so its ID goes into the sum twice.
    EXPECT_EQ(attacker.IAttacker::GetCheckSum(), 4u + 2u * std::uint32_t(enemy.GetID())) << "as user and AI target";
    attacker.SetAutoAttackEnabled(false);
    // Turning the automatic attack off takes away its 1, from 4 to 3. Both targets stay, so the
    // two IDs are still in the sum.
    EXPECT_EQ(attacker.IAttacker::GetCheckSum(), 3u + 2u * std::uint32_t(enemy.GetID()));
}

} // namespace
} // namespace Velk
