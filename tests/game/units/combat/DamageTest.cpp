/*
 * Checks the arithmetic of damage and what follows from it, up to a ship's death. Most tests take
 * two steps: Hit or ApplyDamage files a hit, which then counts as pending, and Land runs the
 * update that deals what is due. The amount is scaled by attack and armor type, research and
 * buffs; mitigation reduces it, the shields hold what they can, and armor divides what reaches the
 * hull. Time runs in ticks of 0.01 s on the shared GameClock, which Land moves by one tick and
 * some tests move further by hand. The last tests cover regeneration, expiry and the rewards of a
 * kill.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/rules/GameClock.h"
#include "tests/support/CombatTest.h"
#include "tests/support/TestShips.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using enum AttackType;
constexpr DamageAffectType OnlyHull = DamageAffectType::OnlyHull;
constexpr DamageAffectType OnlyShields = DamageAffectType::OnlyShields;
constexpr DamageAffectType ShieldsAndHull = DamageAffectType::ShieldsAndHull;

// The frigates of data/ by armor type, and the constants that these tests work from: 0.04 hull points more per
// armor point, so the test ships' 5 armor points divide what reaches the hull by 1.2; a CAPITALSHIP column of 1.0
// in the chance-to-hit table for every attack type, so frigates are always hit.
constexpr std::string_view heavy = "FrigatePhaseHeavy";
constexpr std::string_view light = "FrigatePhaseColony";

class DamageTest : public CombatTest
{
};

TEST_F(DamageTest, AHitPassesThroughShieldsAndArmorByAttackAndArmorType)
{
    struct Case
    {
        std::string_view armor;
        AttackType attack;
        DamageAffectType affect;
        float shields;
        float shieldsAfter;
        float hullAfter;
    };
    // 100 points of damage, times the bonus of the attack type against the armor type.
    const std::vector<Case> cases = {
        {heavy, AntiHeavy, ShieldsAndHull, 200.0f, 60.0f, 1000.0f},   // 140 held by the shields
        {heavy, AntiHeavy, ShieldsAndHull, 50.0f, 0.0f, 925.0f},      // 90 beyond them, 75 through the armor
        {heavy, AntiLight, OnlyHull, 200.0f, 200.0f, 958.33333f},     // 50, past the shields
        {heavy, Composite, OnlyShields, 50.0f, 0.0f, 1000.0f},        // 110, of which 60 is lost
        {heavy, CapitalShip, ShieldsAndHull, 0.0f, 0.0f, 916.66667f}, // 100
        {light, AntiLight, ShieldsAndHull, 0.0f, 0.0f, 866.66667f},   // 160
        {light, AntiHeavy, ShieldsAndHull, 0.0f, 0.0f, 941.66667f},   // 70
        {heavy, Invalid, ShieldsAndHull, 200.0f, 200.0f, 1000.0f},    // no chance to hit, and no bonus
    };
    for (const Case& hitCase : cases)
    {
        // A new ship for each case, so that no damage from an earlier one counts.
        TestCombatant& victim = Ship(hitCase.armor);
        victim.SetHullAndShieldPoints(1000.0f, hitCase.shields);
        Hit(victim, nullptr, hitCase.attack, hitCase.affect, 100.0f);
        Land(victim);
        EXPECT_FLOAT_EQ(victim.GetCurrentShieldPoints(), hitCase.shieldsAfter)
            << hitCase.armor << " " << int(hitCase.attack);
        EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), hitCase.hullAfter)
            << hitCase.armor << " " << int(hitCase.attack);
        // Holds for the missed hit and for the one whose surplus is lost as well: whatever did not
        // land must not stay on the books.
        EXPECT_EQ(victim.GetTotalPendingDamage(), 0.0f);
        EXPECT_EQ(victim.GetDamageApplierCount(), 0);
    }
}

TEST_F(DamageTest, TheShieldsOfARaceNegateMoreOfABattlesDamageEvenWhenNoneAreLeft)
{
    // Each point of damage taken adds 0.0025 of mitigation, up to the ship's 0.3.
    players.shields[1].shieldAbsorbGrowthPerDamage = 0.0025f;
    TestCombatant& victim = Ship(heavy, 1);
    EXPECT_FLOAT_EQ(victim.GetEffectiveHitPoints(), 1400.0f) << "1000 x 1.2 + 200";

    // The hit counts 140 after its bonus, and 140 x 0.0025 = 0.35. It is not reduced by the
    // mitigation that it causes itself: the shields lose all 140 and keep 60.
    Hit(victim, nullptr, AntiHeavy, ShieldsAndHull, 100.0f);
    Land(victim);
    EXPECT_FLOAT_EQ(victim.GetCurrentShieldPoints(), 60.0f);
    EXPECT_FLOAT_EQ(victim.GetShieldMitigation(), 0.3f) << "0.35 capped";
    EXPECT_FLOAT_EQ(victim.GetEffectiveHitPoints(), 1800.0f) << "(1000 x 1.2 + 60) / 0.7";

    // 98 of 140 pass the mitigation: 60 are held, and 38 reach the armor.
    Hit(victim, nullptr, AntiHeavy, ShieldsAndHull, 100.0f);
    Land(victim);
    EXPECT_EQ(victim.GetCurrentShieldPoints(), 0.0f);
    // 38 divided by 1.2 takes 31.67 from 1000.
    EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), 968.33333f);

    Hit(victim, nullptr, AntiHeavy, ShieldsAndHull, 100.0f);
    Land(victim);
    // Mitigation still applies at zero shields: 140 x 0.7 = 98, and 98 / 1.2 = 81.67 comes off
    // 968.33.
    EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), 886.66667f) << "98 reach the armor with no shields left";
}

TEST_F(DamageTest, AtAMitigationOfOneTheShieldsNegateEveryHitThatTheyCanStop)
{
    players.shields[1].shieldAbsorbGrowthPerDamage = 1.0f;
    TestCombatant& victim = Ship(heavy, 1);
    victim.maxMitigation = 1.0f;
    // A single point is enough: times a growth of 1.0 it brings the mitigation to one. It still
    // costs the shields that point, hence 199 further down.
    Hit(victim, nullptr, CapitalShip, OnlyShields, 1.0f);
    Land(victim);
    EXPECT_EQ(victim.GetShieldMitigation(), 1.0f);
    // The sum is divided by 1 less the mitigation, which is zero here, so the largest float is
    // reported in place of a quotient.
    EXPECT_EQ(victim.GetEffectiveHitPoints(), maxFloat);
    EXPECT_EQ(victim.GetMaxEffectiveHitPoints(), maxFloat);

    Hit(victim, nullptr, CapitalShip, ShieldsAndHull, 100.0f);
    Land(victim);
    EXPECT_FLOAT_EQ(victim.GetCurrentShieldPoints(), 199.0f);
    EXPECT_EQ(victim.GetCurrentHullPoints(), 1000.0f);

    // Damage to the hull only passes both shields and mitigation, and armor alone reduces it: 120
    // / 1.2 = 100.
    Hit(victim, nullptr, CapitalShip, OnlyHull, 120.0f);
    Land(victim);
    EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), 900.0f);
}

TEST_F(DamageTest, TheDealersResearchScalesItsDamageBothWays)
{
    struct Case
    {
        float adjustment;
        float hullAfter;
    };
    // 140 times 1.25, or divided by it.
    for (const Case& researchCase : {Case{0.25f, 854.16667f}, Case{-0.25f, 906.66667f}, Case{0.0f, 883.33333f}})
    {
        // Filed under the dealer's player, before the hit. A negative adjustment divides and is
        // not a plain reduction: 140 / 1.25 = 112, and 112 / 1.2 = 93.33 off the hull, where a
        // factor of 0.75 would take 87.5.
        players.research[{2, ResearchFloatModifierType::WeaponDamageAdjustment}] = researchCase.adjustment;
        TestCombatant& dealer = Ship(heavy, 2);
        TestCombatant& victim = Ship(heavy);
        Hit(victim, &dealer, AntiHeavy, OnlyHull, 100.0f);
        Land(victim);
        EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), researchCase.hullAfter) << researchCase.adjustment;
    }
}

TEST_F(DamageTest, TheBuffsOfDealerAndTargetScaleWhetherAHitLandsAndWhatItDeals)
{
    struct Case
    {
        std::vector<std::string_view> targetBuffs;
        std::vector<std::string_view> dealerBuffs;
        DamageAffectType affect;
        WeaponClassType weaponClass;
        // What the hit counts for while it is on its way: buffs on damage dealt and taken are in
        // it, but mitigation and armor are not. The case with the mitigation buff therefore files
        // 100, although only 75 pass.
        float pendingAfterHit;
        // Checked apart from the pending amount because the two can differ: a hit by a harmless
        // dealer counts 100 as pending and yet has no applier to deal it.
        int appliersAfterHit;
        float shieldsAfter;
        float hullAfter;
    };
    // 100 points of the CAPITALSHIP attack type, energy, against heavy armor, which takes all of it; 5 armor points
    // divide what reaches the hull by 1.2. Neither ship is owned, so no research applies.
    constexpr WeaponClassType noClass = WeaponClassType::Invalid;
    constexpr WeaponClassType ability = WeaponClassType::CapitalAbility;
    const std::vector<Case> cases = {
        {{}, {}, OnlyHull, noClass, 100.0f, 1, 200.0f, 916.66667f},
        {{"TestBuffDamageTaken"}, {}, OnlyHull, noClass, 150.0f, 1, 200.0f, 875.0f},
        {{"TestBuffEnergyTaken"}, {}, OnlyHull, noClass, 50.0f, 1, 200.0f, 958.33333f}, // divided by 1 + 1
        {{"TestBuffPhysicalTaken"}, {}, OnlyHull, noClass, 100.0f, 1, 200.0f, 916.66667f},
        {{}, {"TestBuffDamageDealt"}, OnlyHull, noClass, 125.0f, 1, 200.0f, 895.83333f},
        {{}, {"TestBuffEnergyDealt"}, OnlyHull, noClass, 200.0f, 1, 200.0f, 833.33333f},
        // 2 x 1.25 x 0.5 x 1.5 = 1.875
        {{"TestBuffDamageTaken", "TestBuffEnergyTaken"},
         {"TestBuffDamageDealt", "TestBuffEnergyDealt"},
         OnlyHull,
         noClass,
         187.5f,
         1,
         200.0f,
         843.75f},
        {{"TestBuffArmor"}, {}, OnlyHull, noClass, 100.0f, 1, 200.0f, 937.5f},             // 15 points: 1.6
        {{"TestBuffMitigation"}, {}, ShieldsAndHull, noClass, 100.0f, 1, 125.0f, 1000.0f}, // 75 pass
        {{"TestBuffUndamageable"}, {}, OnlyHull, noClass, 100.0f, 1, 200.0f, 1000.0f},     // swallowed
        {{}, {"TestBuffHarmless"}, OnlyHull, noClass, 100.0f, 0, 200.0f, 1000.0f},         // dropped
        {{}, {"TestBuffHarmless"}, OnlyHull, ability, 100.0f, 1, 200.0f, 916.66667f},      // abilities still harm
        {{"TestBuffHardToHit"}, {}, OnlyHull, noClass, 0.0f, 0, 200.0f, 1000.0f},          // missed
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const Case& hitCase = cases[index];
        // Both ships are new in each case, so buffs do not carry over from one case to the next.
        TestCombatant& dealer = BuffedShip(heavy);
        TestCombatant& victim = BuffedShip(heavy);
        for (std::string_view buff : hitCase.targetBuffs)
            ApplyBuffs(victim, {buff});
        for (std::string_view buff : hitCase.dealerBuffs)
            ApplyBuffs(dealer, {buff});
        const std::string label = "case " + std::to_string(index);

        // Filled in by hand to set the damage type and the weapon class, on which the energy and
        // physical buffs and the exception for abilities depend.
        DamageHit hit;
        hit.dealer = &dealer;
        hit.info.enums = {CapitalShip, hitCase.affect, DamageApplyType::BackLoaded, DamageType::Energy,
                          hitCase.weaponClass};
        hit.info.amount = 100.0f;
        victim.ApplyDamage(hit);
        EXPECT_FLOAT_EQ(victim.GetTotalPendingDamage(), hitCase.pendingAfterHit) << label;
        EXPECT_EQ(victim.GetDamageApplierCount(), hitCase.appliersAfterHit) << label;
        Land(victim);
        EXPECT_FLOAT_EQ(victim.GetCurrentShieldPoints(), hitCase.shieldsAfter) << label;
        EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), hitCase.hullAfter) << label;
        // This covers the dropped hit too, whose 100 pending points had no applier and must still
        // be gone after the update.
        EXPECT_EQ(victim.GetTotalPendingDamage(), 0.0f) << label;
    }
}

TEST_F(DamageTest, BuffsRaiseTheMaximaRatesArmorAndMitigation)
{
    TestCombatant& ship = BuffedShip(heavy);
    ApplyBuffs(ship, {"TestBuffMaxHull", "TestBuffHullRestore", "TestBuffShieldRestore", "TestBuffArmor",
                      "TestBuffMitigation"});
    EXPECT_FLOAT_EQ(ship.GetMaxHullPoints(), 1500.0f) << "1000 and 500";
    EXPECT_FLOAT_EQ(ship.GetMaxShieldPoints(), 200.0f) << "no buff raises the shields' maximum";
    EXPECT_FLOAT_EQ(ship.GetHullPointRestoreRate(), 4.0f) << "2 times 1 + 1";
    EXPECT_FLOAT_EQ(ship.GetShieldPointRestoreRate(), 2.0f) << "4 divided by 1 + 1";
    EXPECT_FLOAT_EQ(ship.GetArmorPoints(), 15.0f);
    EXPECT_FLOAT_EQ(ship.GetShieldMitigation(), 0.25f);
    // The hull counts with its current 1000 points and not with the raised maximum of 1500, which
    // would give 3466.67. The 1.6 comes from 15 armor points at 0.04 each.
    EXPECT_FLOAT_EQ(ship.GetEffectiveHitPoints(), 2400.0f) << "(1000 x 1.6 + 200) / 0.75";
}

TEST_F(DamageTest, AHitShowsWhereItWillLand)
{
    TestCombatant& victim = Ship(heavy);
    victim.SetHullAndShieldPoints(1000.0f, 50.0f);
    // The flags are known when the hit is filed, before it lands: 140 against 50 points of shields
    // will reach both.
    const HitFlags both = Hit(victim, nullptr, AntiHeavy, ShieldsAndHull, 100.0f);
    EXPECT_TRUE(both.hull);
    EXPECT_TRUE(both.shield);
    // Must land before the next hit, because this is what brings the shields down to zero.
    Land(victim);

    const HitFlags hullOnly = Hit(victim, nullptr, AntiHeavy, ShieldsAndHull, 100.0f);
    EXPECT_TRUE(hullOnly.hull);
    EXPECT_FALSE(hullOnly.shield) << "no shields are up";
    const HitFlags missed = Hit(victim, nullptr, Invalid, ShieldsAndHull, 100.0f);
    EXPECT_FALSE(missed.hull);
    EXPECT_FALSE(missed.shield);
}

TEST_F(DamageTest, DelayedDamageLandsOnTheFirstUpdateAfterItsDelayAndIsDoomingOnItsWay)
{
    TestCombatant& victim = Ship(heavy);
    victim.SetHullAndShieldPoints(50.0f, 0.0f);
    EXPECT_FALSE(victim.IsDoomed());
    Hit(victim, nullptr, AntiHeavy, OnlyHull, 100.0f, 0.5f);
    EXPECT_FLOAT_EQ(victim.GetTotalPendingDamage(), 140.0f);
    EXPECT_TRUE(victim.IsDoomed()) << "60 effective hit points against 0.75 x 140";

    // These 49 ticks and the one in Land make 50, which is exactly the delay of 0.5 s. Damage
    // waits until the delay has been exceeded, so it takes one more update.
    for (int tick = 0; tick < 49; ++tick)
        GameClock::Get().AdvanceTick();
    Land(victim);
    EXPECT_EQ(victim.GetCurrentHullPoints(), 50.0f) << "still waiting at 0.5 s";
    Land(victim);
    // 140 / 1.2 = 116.67 is more than the 50 points left, and the hull stops at zero.
    EXPECT_EQ(victim.GetCurrentHullPoints(), 0.0f);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(victim.GetTotalPendingDamage(), 0.0f);
}

TEST_F(DamageTest, DamageOverTimeIsSpreadOverItsDurationAndAllDealtWhenAStepOutlastsIt)
{
    TestCombatant& victim = Ship(heavy);
    // Without armor the hull loses just what the hit deals, so each tick's share can be read off
    // directly.
    victim.armorPoints = 0.0f;
    DamageHit hit;
    hit.info.enums = {CapitalShip, OnlyHull, DamageApplyType::OverTime, DamageType::Physical};
    hit.info.amount = 100.0f;
    hit.damageDuration = 0.04f;
    victim.ApplyDamage(hit);

    Land(victim);
    EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), 975.0f) << "100 over 4 ticks, 25 a tick";
    Land(victim);
    EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), 950.0f);

    // Files the same hit a second time while the first is halfway through its four ticks, so that
    // two are running at once.
    victim.ApplyDamage(hit);
    // With the tick in Land this makes a single step of 0.1 s, longer than the whole duration of
    // 0.04 s.
    for (int tick = 0; tick < 9; ++tick)
        GameClock::Get().AdvanceTick();
    Land(victim);
    EXPECT_EQ(victim.GetDamageApplierCount(), 0) << "both finish once a step outlasts their duration";
    // 950 less 100 for each of the two. The 50 that the first had already dealt are not taken off,
    // so it deals 150 in all.
    EXPECT_FLOAT_EQ(victim.GetCurrentHullPoints(), 750.0f) << "each deals its whole amount then";
}

TEST_F(DamageTest, AShipInHyperspaceTakesNoDamageButOneChargingItsDriveDoes)
{
    // The cast holds because the entity is created from TestShip's own definition.
    auto& ship = static_cast<TestShip&>(Create(TestShip::definitionName));
    ship.SetHullAndShieldPoints(500.0f, 0.0f);
    struct Case
    {
        HyperspaceState state;
        float hullAfter;
    };
    // 100 of the CAPITALSHIP attack type against capital ship armor, which takes 0.9 of it.
    for (const Case& stateCase : {Case{HyperspaceState::Hyperspace, 500.0f}, Case{HyperspaceState::Wormhole, 500.0f},
                                  Case{HyperspaceState::Charging, 410.0f}, Case{HyperspaceState::None, 320.0f}})
    {
        ship.SetState(stateCase.state);
        Hit(ship, nullptr, CapitalShip, OnlyHull, 100.0f);
        // Due only after a second, so it is still pending at the checks below and tells the two
        // hits apart: 90 left means that just the first is settled.
        Hit(ship, nullptr, CapitalShip, OnlyHull, 100.0f, 1.0f);
        Land(ship);
        EXPECT_FLOAT_EQ(ship.GetCurrentHullPoints(), stateCase.hullAfter) << int(stateCase.state);
        EXPECT_FLOAT_EQ(ship.GetTotalPendingDamage(), 90.0f)
            << int(stateCase.state) << ": the hit that fell due is on its way no longer, whether or not it landed";
        // With the update above this makes 101 ticks, enough for the delayed hit to fall due
        // before the next state is tried.
        for (int tick = 0; tick < 100; ++tick)
            Land(ship);
        // In the states that allow damage the delayed hit has now taken its 90 too. Putting the
        // hull back makes each case start from the result before it: 500, 500, 410, 320.
        ship.SetHullAndShieldPoints(stateCase.hullAfter, 0.0f);
    }
}

TEST_F(DamageTest, RegenerationRestoresUpToTheMaximaAndWaitsWhileItCannot)
{
    TestCombatant& ship = Ship(heavy);
    ship.SetHullAndShieldPoints(900.0f, 199.0f);
    for (int tick = 0; tick < 100; ++tick)
        GameClock::Get().AdvanceTick();
    // The second that passes while regeneration is barred is lost: the update still moves the time
    // of the last one, or the hull would gain 4 points below and not 2.
    ship.mayRegenerate = false;
    ship.SlowUpdate();
    EXPECT_EQ(ship.GetCurrentHullPoints(), 900.0f);

    for (int tick = 0; tick < 100; ++tick)
        GameClock::Get().AdvanceTick();
    ship.mayRegenerate = true;
    ship.SlowUpdate();
    EXPECT_FLOAT_EQ(ship.GetCurrentHullPoints(), 902.0f) << "2 a second, for the second since the last update";
    // At 4 points a second the shields would reach 203.
    EXPECT_EQ(ship.GetCurrentShieldPoints(), 200.0f) << "capped";
}

TEST_F(DamageTest, ATemporaryShipDiesWhenItsTimeIsUpAndCountsInNoStatistics)
{
    TestCombatant& ship = Ship(heavy, 1);
    // An expiry of zero is up by the first update, with no damage involved.
    ship.SetExpiry(0.0f);
    Land(ship);
    EXPECT_TRUE(ship.IsDead());
    EXPECT_TRUE(players.destroyed.empty());
}

TEST_F(DamageTest, AKillPaysItsBountyAndSharesItsExperienceOnce)
{
    players.MakeFriends(1, 2);
    // Belongs to the ally's player, so it must raise the ally's share alone and leave the others
    // at 10.
    players.research[{2, ResearchFloatModifierType::ExperienceAwardedAdjustment}] = 0.5f;
    TestCombatant& killer = Ship(heavy, 1);
    TestCombatant& wingman = Ship(heavy, 1);
    TestCombatant& ally = Ship(heavy, 2);
    TestCombatant& enemy = Ship(heavy, 3);
    TestCombatant& victim = Ship(heavy, 3);
    victim.SetHullAndShieldPoints(10.0f, 0.0f);

    // 140 / 1.2 = 116.67 against 10 hull points, so the kill comes from damage that names its
    // dealer.
    Hit(victim, &killer, AntiHeavy, OnlyHull, 100.0f);
    Land(victim);
    ASSERT_TRUE(victim.IsDead());
    EXPECT_EQ(victim.deaths, (std::vector<Entity*>{&killer}));
    EXPECT_EQ(players.bounties, (std::vector<std::pair<int, Entity*>>{{1, &victim}}));
    EXPECT_EQ(players.destroyed, (std::vector<std::pair<Entity*, Entity*>>{{&victim, &killer}}));
    EXPECT_EQ(players.notified, (std::vector<std::pair<Entity*, int>>{{&victim, 1}}));
    // 30 among the three ships at peace with the killer's player; the ally's research adds half.
    EXPECT_FLOAT_EQ(killer.experience, 10.0f);
    EXPECT_FLOAT_EQ(wingman.experience, 10.0f);
    EXPECT_FLOAT_EQ(ally.experience, 15.0f);
    EXPECT_EQ(enemy.experience, 0.0f);

    // A ship that is already dead can be killed and hit again, but neither may run the death or
    // pay its rewards a second time.
    victim.KillBy(&killer);
    Hit(victim, &killer, AntiHeavy, OnlyHull, 100.0f);
    Land(victim);
    EXPECT_EQ(players.bounties.size(), 1u);
    EXPECT_EQ(players.destroyed.size(), 1u);
    EXPECT_FLOAT_EQ(killer.experience, 10.0f);
    EXPECT_EQ(victim.deaths.size(), 1u);
}

TEST_F(DamageTest, AKillWithoutAnOwnedKillerPaysNothing)
{
    TestCombatant& wingman = Ship(heavy, 1);
    TestCombatant& pirate = Ship(heavy);
    TestCombatant& victim = Ship(heavy, 3);
    TestCombatant& other = Ship(heavy, 3);
    // The pirate belongs to no player, so there is nobody to receive a bounty and nobody whose
    // friends would share the experience.
    victim.KillBy(&pirate);
    // A death with no killer at all, the second way to die without a reward. Both still enter the
    // statistics, unlike the expiry of a temporary ship.
    other.Kill();
    EXPECT_TRUE(players.bounties.empty());
    EXPECT_EQ(wingman.experience, 0.0f);
    EXPECT_EQ(players.destroyed.size(), 2u) << "both count as destroyed";
}

} // namespace
} // namespace Velk
